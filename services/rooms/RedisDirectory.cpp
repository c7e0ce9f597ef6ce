/*
 * Keeps this node's rooms in Redis as keys that expire, and reads the rooms of other nodes from
 * there. own_ remembers the value last set for each of this node's keys: Claim and Publish fill
 * it, Renew sends it again with a fresh lifetime, and Withdraw and the destructor delete the keys
 * it lists. Requests to Redis pass through Command, which reconnects when needed and turns a
 * failure into a null reply, so the callers decide what a missing Redis means. Lookups skip rooms
 * whose node is this one.
 */
#include "rooms/RedisDirectory.h"

#include <hiredis/hiredis.h>

#include <charconv>
#include <stdexcept>

namespace qv::rooms {
namespace {

constexpr std::string_view kRoomPrefix = "qv:rooms:room:";
constexpr timeval kConnectTimeout{2, 0};

int Number(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void RedisDirectory::ReplyDeleter::operator()(redisReply* reply) const { freeReplyObject(reply); }

RedisDirectory::RedisDirectory(const std::string& url, std::string nodeAddress, ConnectionLog& log)
    : nodeAddress_(std::move(nodeAddress)), log_(log) {
    // The scheme is cut off by length without being compared, so the url must start with it. What
    // follows, "cache:6380", gives host "cache" and port 6380; without a colon the port is 6379.
    const std::string_view rest = std::string_view(url).substr(std::string_view("redis://").size());
    const std::size_t colon = rest.rfind(':');
    host_ = std::string(rest.substr(0, colon));
    port_ = colon == std::string_view::npos ? 6379 : Number(rest.substr(colon + 1));
    if (!Reconnect()) throw std::runtime_error("Redis does not answer at " + host_ + ":" + std::to_string(port_));
}

RedisDirectory::~RedisDirectory() {
    // Deleting the keys takes the rooms out at once rather than after their lifetime, and it needs
    // the connection that is freed next.
    for (const auto& [key, value] : own_) Command({"DEL", key});
    if (context_) redisFree(context_);
}

bool RedisDirectory::Reconnect() {
    if (context_) redisFree(context_);
    context_ = redisConnectWithTimeout(host_.c_str(), port_, kConnectTimeout);
    if (context_ && !context_->err) {
        redisSetTimeout(context_, kConnectTimeout);
        return true;
    }
    // hiredis can return a context that holds an error; it still has to be freed, and the null
    // tells Command to connect again.
    if (context_) redisFree(context_);
    context_ = nullptr;
    return false;
}

RedisDirectory::Reply RedisDirectory::Command(const std::vector<std::string>& arguments) {
    std::vector<const char*> pointers;
    std::vector<std::size_t> lengths;
    for (const std::string& argument : arguments) {
        // Passing lengths lets a room name contain spaces or zero bytes without splitting the
        // command.
        pointers.push_back(argument.data());
        lengths.push_back(argument.size());
    }
    Reply reply;
    if (context_ || Reconnect()) {
        reply.reset(static_cast<redisReply*>(
            redisCommandArgv(context_, static_cast<int>(arguments.size()), pointers.data(), lengths.data())));
    }
    if (!reply || reply->type == REDIS_REPLY_ERROR) {
        // Only the first of a run of failures is logged. errstr belongs to the context, so it is
        // read before the free below.
        if (!failing_) {
            log_.Write("redis: " + arguments.front() + " failed: " +
                       (reply      ? std::string(reply->str, reply->len)
                        : context_ ? context_->errstr
                                   : "no connection"));
        }
        failing_ = true;
        // A broken connection is made again by the next command.
        if (!reply && context_) {
            redisFree(context_);
            context_ = nullptr;
        }
        return nullptr;
    }
    if (failing_) log_.Write("redis: answering again");
    failing_ = false;
    return reply;
}

std::string RedisDirectory::Value(const DirectoryRoom& room) const {
    return std::to_string(room.summary.playerCount) + "|" + std::to_string(room.summary.maxPlayers) + "|" +
           (room.open ? "1" : "0") + "|" + nodeAddress_;
}

// "1|2|1|node-a" reads as 1 of 2 players, open, on node-a. The node comes last and takes the whole
// rest; a value with fewer than three bars gives nullopt.
std::optional<DirectoryRoom> RedisDirectory::Parse(std::string_view key, std::string_view value) {
    DirectoryRoom room;
    room.summary.name = std::string(key.substr(kRoomPrefix.size()));
    std::string_view fields[4];
    for (int i = 0; i < 3; ++i) {
        const std::size_t bar = value.find('|');
        if (bar == std::string_view::npos) return std::nullopt;
        fields[i] = value.substr(0, bar);
        value.remove_prefix(bar + 1);
    }
    fields[3] = value;
    room.summary.playerCount = Number(fields[0]);
    room.summary.maxPlayers = Number(fields[1]);
    room.open = fields[2] == "1";
    room.node = std::string(fields[3]);
    return room;
}

bool RedisDirectory::Claim(std::string_view name) {
    const std::string key = std::string(kRoomPrefix) + std::string(name);
    // 0 of 0 players keeps a merely claimed room out of FindWaiting and OtherRooms until Publish
    // sends real numbers.
    const std::string value = Value({RoomSummary{std::string(name), 0, 0}, true, nodeAddress_});
    // NX sets the key only if it is absent, in one step, so two nodes can't both get the name.
    const Reply reply = Command({"SET", key, value, "NX", "EX", std::to_string(kLifetimeSeconds)});
    // Without Redis nothing can be checked: the room stays on this node and the name is only checked here.
    if (!reply) return true;
    if (reply->type == REDIS_REPLY_NIL) return false;
    own_[key] = value;
    return true;
}

void RedisDirectory::Publish(const DirectoryRoom& room) {
    const std::string key = std::string(kRoomPrefix) + room.summary.name;
    // Stored before the command, so that Renew sends this state even if Redis fails now.
    own_[key] = Value(room);
    Command({"SET", key, own_[key], "EX", std::to_string(kLifetimeSeconds)});
}

void RedisDirectory::Withdraw(std::string_view name) {
    const std::string key = std::string(kRoomPrefix) + std::string(name);
    if (own_.erase(key) > 0) Command({"DEL", key});
}

std::optional<DirectoryRoom> RedisDirectory::Find(std::string_view name) {
    const std::string key = std::string(kRoomPrefix) + std::string(name);
    const Reply reply = Command({"GET", key});
    if (!reply || reply->type != REDIS_REPLY_STRING) return std::nullopt;
    std::optional<DirectoryRoom> room = Parse(key, {reply->str, reply->len});
    if (!room || room->node == nodeAddress_) return std::nullopt;
    return room;
}

template <typename Visit>
void RedisDirectory::ScanOthers(Visit&& visit) {
    std::string cursor = "0";
    do {
        // SCAN may return a key twice and may return an empty page before the end; only cursor "0"
        // ends the listing.
        const Reply page = Command({"SCAN", cursor, "MATCH", std::string(kRoomPrefix) + "*", "COUNT", "500"});
        if (!page || page->type != REDIS_REPLY_ARRAY || page->elements != 2) return;
        cursor.assign(page->element[0]->str, page->element[0]->len);
        const redisReply* keys = page->element[1];
        if (keys->elements == 0) continue;
        std::vector<std::string> get{"MGET"};
        for (std::size_t i = 0; i < keys->elements; ++i) get.emplace_back(keys->element[i]->str, keys->element[i]->len);
        const Reply values = Command(get);
        if (!values || values->type != REDIS_REPLY_ARRAY) return;
        for (std::size_t i = 0; i < values->elements; ++i) {
            if (values->element[i]->type != REDIS_REPLY_STRING) continue;  // expired meanwhile
            // get[0] is the word MGET, so value i belongs to key i + 1.
            const std::optional<DirectoryRoom> room =
                Parse(get[i + 1], {values->element[i]->str, values->element[i]->len});
            if (room && room->node != nodeAddress_ && !visit(*room)) return;
        }
    } while (cursor != "0");
}

std::optional<DirectoryRoom> RedisDirectory::FindWaiting() {
    std::optional<DirectoryRoom> found;
    ScanOthers([&](const DirectoryRoom& room) {
        if (room.open && room.summary.playerCount < room.summary.maxPlayers) found = room;
        return !found;
    });
    return found;
}

std::vector<RoomSummary> RedisDirectory::OtherRooms(std::size_t limit) {
    std::vector<RoomSummary> rooms;
    // The visitor adds a room before it checks the limit, so 0 would yield one.
    if (limit == 0) return rooms;
    ScanOthers([&](const DirectoryRoom& room) {
        if (room.open && room.summary.playerCount > 0) rooms.push_back(room.summary);
        return rooms.size() < limit;
    });
    return rooms;
}

// A full SET, rather than just a longer lifetime, also restores keys that have expired.
void RedisDirectory::Renew() {
    for (const auto& [key, value] : own_) Command({"SET", key, value, "EX", std::to_string(kLifetimeSeconds)});
}

}  // namespace qv::rooms
