#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rooms/ConnectionLog.h"
#include "rooms/SharedDirectory.h"

struct redisContext;
struct redisReply;

namespace qv::rooms {

// The directory of several nodes in one Redis: a key per room ("qv:rooms:room:NAME") holding its players,
// maximum, open flag and node, set with a short lifetime that its node renews every second. A node that dies
// stops renewing, and its rooms leave the directory within kLifetimeSeconds. Blocking calls on the node's
// thread: each is one round trip to a Redis close by.
class RedisDirectory final : public SharedDirectory {
public:
    static constexpr int kLifetimeSeconds = 5;

    // url is "redis://host:port"; throws when Redis does not answer.
    RedisDirectory(const std::string& url, std::string nodeAddress, ConnectionLog& log);
    ~RedisDirectory() override;

    bool Claim(std::string_view name) override;
    void Publish(const DirectoryRoom& room) override;
    void Withdraw(std::string_view name) override;
    std::optional<DirectoryRoom> Find(std::string_view name) override;
    std::optional<DirectoryRoom> FindWaiting() override;
    std::vector<RoomSummary> OtherRooms(std::size_t limit) override;
    void Renew() override;

private:
    struct ReplyDeleter {
        void operator()(redisReply* reply) const;
    };
    using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

    Reply Command(const std::vector<std::string>& arguments);
    bool Reconnect();
    std::string Value(const DirectoryRoom& room) const;
    static std::optional<DirectoryRoom> Parse(std::string_view key, std::string_view value);
    // Every room of the other nodes, in the order Redis lists them, until `visit` returns false.
    template <typename Visit>
    void ScanOthers(Visit&& visit);

    std::string host_;
    int port_ = 0;
    const std::string nodeAddress_;
    ConnectionLog& log_;
    redisContext* context_ = nullptr;
    bool failing_ = false;                                 // the last command failed; logged once until one succeeds
    std::map<std::string, std::string, std::less<>> own_;  // key -> value of this node's rooms
};

}  // namespace qv::rooms
