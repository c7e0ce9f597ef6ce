/*
 * Serves the graph requests: two prefix routes hand GET and POST to Get and Post, which split the
 * path into segments and pick one private method by them. Apart from the pictures of other users,
 * a request must first have its bearer token turned into a user id, and the chosen method acts for
 * that id. The methods share the store, clock and base address of the context, and the score
 * replies have one JSON shape. A refused request gets a graph error and returns at once, before
 * anything is stored.
 */
#include "web/social/GraphEndpoints.h"

#include <charconv>

#include "web/BoardTextCleaner.h"
#include "web/FormBody.h"
#include "web/FormReader.h"
#include "web/social/JsonReply.h"
#include "web/social/Secrets.h"

namespace qv::web {
namespace {

constexpr std::size_t kMaxTitleBytes = 200;
constexpr std::size_t kMaxDescriptionBytes = 2000;
constexpr std::size_t kMaxAddressBytes = 512;
constexpr int kShareIdBytes = 12;

// The path below the prefix, split at "/".
std::vector<std::string_view> Segments(std::string_view path) {
    // The path must begin with the prefix, as the prefix routes ensure, because remove_prefix
    // checks nothing itself. "/graph/me/scores" gives "me" and "scores"; a slash at the end adds
    // no segment, but a double slash inside gives an empty one. The views point into the request's
    // path and must not outlive it.
    std::vector<std::string_view> segments;
    path.remove_prefix(GraphEndpoints::kPrefix.size());
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return segments;
}

nlohmann::json ScoreData(const std::vector<ScoreEntry>& entries) {
    // Made an array from the start: a default json value is null, and an empty list must still be
    // sent as [].
    nlohmann::json data = nlohmann::json::array();
    for (const ScoreEntry& entry : entries) {
        data.push_back({{"score", entry.score}, {"user", {{"name", entry.user.name}, {"id", entry.user.id}}}});
    }
    return {{"data", data}};
}

nlohmann::json People(const std::vector<Person>& people) {
    nlohmann::json list = nlohmann::json::array();
    for (const Person& person : people) list.push_back({{"id", person.id}, {"name", person.name}});
    return list;
}

// Text for a page: no control characters (line feeds and tabs kept as spaces).
std::string PlainText(std::string_view text) {
    std::string plain;
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there, count
    // as below 0x20 and be turned into spaces.
    for (const char c : text) plain.push_back(static_cast<unsigned char>(c) < 0x20 || c == '\x7F' ? ' ' : c);
    return plain;
}

// Turns the cleaner's "Null" into an empty string, so a share with such an address is still
// created, only without it.
std::string Address(std::string_view address) {
    const std::string cleaned = BoardTextCleaner::Avatar(address);
    return cleaned == "Null" ? "" : cleaned;
}

}  // namespace

// The handlers capture this object, so it must live as long as the router may call them.
std::vector<Route> GraphEndpoints::Routes() {
    return {
        {.method = "GET",
         .path = std::string(kPrefix),
         .prefix = true,
         .handler = [this](const HttpRequest& request, HttpReply& reply) { Get(request, reply); }},
        {.method = "POST",
         .path = std::string(kPrefix),
         .prefix = true,
         .handler = [this](const HttpRequest& request, HttpReply& reply) { Post(request, reply); }},
    };
}

// "score,user.limit(50)" leaves "50)" after the marker and gives 50, and 500 is cut to 100. A
// limit of 0, a missing ")" or a number too large for an int gives the default of 30, not the
// maximum.
int GraphEndpoints::ScoreLimit(std::string_view fields) {
    constexpr std::string_view kLimit = "user.limit(";
    const std::size_t at = fields.find(kLimit);
    if (at == std::string_view::npos) return kDefaultScoreLimit;
    const std::string_view digits = fields.substr(at + kLimit.size());
    int limit = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), limit);
    // The test for the end of the text must come before *end is read, or "user.limit(5" would read
    // past the view.
    if (error != std::errc{} || end == digits.data() + digits.size() || *end != ')' || limit < 1) {
        return kDefaultScoreLimit;
    }
    return std::min(limit, kMaxScoreLimit);
}

std::optional<std::string> GraphEndpoints::Authorized(const HttpRequest& request, HttpReply& reply) {
    std::optional<std::string> userId = tokens_.Bearer(request);
    if (!userId) JsonReply::GraphError(reply, 401, "the access token is missing, wrong or expired");
    return userId;
}

void GraphEndpoints::Get(const HttpRequest& request, HttpReply& reply) {
    const std::vector<std::string_view> path = Segments(request.path);
    // Pictures of others are public: the boards hand their addresses to anyone.
    if (path.size() == 2 && path[1] == "picture" && path[0] != "me") return Picture(path[0], reply);
    // From here on a token is required, so an unknown path without one gets 401 and not 404.
    // "me/picture" is also handled below this line, since only the token tells who "me" is.
    const std::optional<std::string> userId = Authorized(request, reply);
    if (!userId) return;
    if (path.size() == 1 && path[0] == "me") return Me(*userId, reply);
    if (path.size() == 2 && path[0] == "me" && path[1] == "picture") return Picture(*userId, reply);
    // Must stay ahead of the general scores line, which would otherwise take "app" for a user id.
    if (path.size() == 2 && path[1] == "scores" && path[0] == "app") return AppScores(*userId, request, reply);
    if (path.size() == 2 && path[1] == "scores") return Scores(*userId, path[0] == "me" ? *userId : path[0], reply);
    if (path.size() == 2 && path[0] == "me" && path[1] == "friends") return Friends(*userId, reply);
    JsonReply::GraphError(reply, 404, "no such graph path");
}

// Every path accepted here begins with "me", so a post acts only on behalf of the token's own
// user.
void GraphEndpoints::Post(const HttpRequest& request, HttpReply& reply) {
    const std::optional<std::string> userId = Authorized(request, reply);
    if (!userId) return;
    const std::vector<std::string_view> path = Segments(request.path);
    if (path.size() == 2 && path[0] == "me" && path[1] == "scores") return PostScore(*userId, request, reply);
    if (path.size() == 2 && path[0] == "me" && path[1] == "friends") return AddFriend(*userId, request, reply);
    if (path.size() == 2 && path[0] == "me" && path[1] == "shares") return Share(*userId, request, reply);
    JsonReply::GraphError(reply, 404, "no such graph path");
}

void GraphEndpoints::Picture(std::string_view userId, HttpReply& reply) {
    // An id over 32 bytes is not looked up at all and gets the same 404 as a user without a
    // picture.
    const std::optional<std::string> png = userId.size() > 32 ? std::nullopt : context_.store.Avatar(userId);
    if (!png) return JsonReply::GraphError(reply, 404, "no picture");
    reply.status = 200;
    reply.contentType = "image/png";
    reply.body = *png;
    // Caches may reuse the picture for a minute, so a changed one can show up that much later.
    reply.SetHeader("Cache-Control", "public, max-age=60");
    reply.SetHeader("X-Content-Type-Options", "nosniff");
}

void GraphEndpoints::Me(const std::string& userId, HttpReply& reply) {
    const std::optional<Account> account = context_.store.FindAccount(userId);
    // A token can still be accepted after its account is gone, so this is answered as a failed
    // login, with 401.
    if (!account) return JsonReply::GraphError(reply, 401, "the account no longer exists");
    JsonReply::Send(reply, {{"id", account->id},
                            {"first_name", account->firstName},
                            {"name", account->name},
                            {"friend_code", account->friendCode}});
}

void GraphEndpoints::Scores(const std::string& userId, std::string_view whose, HttpReply& reply) {
    // Checked before the account is looked up, so someone who is neither the player nor a friend
    // gets 403 and learns nothing from the lookup.
    if (whose != userId && !context_.store.AreFriends(userId, whose)) {
        return JsonReply::GraphError(reply, 403, "only the player and friends read these scores");
    }
    const std::optional<Account> account = context_.store.FindAccount(whose);
    // No account or no score yet is not an error: the reply is a 200 with an empty list.
    const std::optional<std::int64_t> score = account ? context_.store.Score(whose) : std::nullopt;
    std::vector<ScoreEntry> entries;
    if (score) entries.push_back({{account->id, account->name}, *score});
    JsonReply::Send(reply, ScoreData(entries));
}

void GraphEndpoints::PostScore(const std::string& userId, const HttpRequest& request, HttpReply& reply) {
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(request.body, error);
    if (!form) return JsonReply::GraphError(reply, 400, error);
    FormReader reader(*form);
    const std::int64_t score = reader.Integer("score", 0, kMaxScore);
    // The reader keeps its error until asked, so the score must not be used before this check.
    if (!reader.Ok()) return JsonReply::GraphError(reply, 400, reader.Error());
    context_.store.PostScore(userId, score);
    JsonReply::Send(reply, {{"success", true}});
}

void GraphEndpoints::AppScores(const std::string& userId, const HttpRequest& request, HttpReply& reply) {
    // Without a "fields" parameter the empty text holds no limit, and the default applies.
    const int limit = ScoreLimit(request.Query("fields").value_or(""));
    JsonReply::Send(reply, ScoreData(context_.store.FriendScores(userId, limit)));
}

void GraphEndpoints::Friends(const std::string& userId, HttpReply& reply) {
    JsonReply::Send(reply, {{"data", People(context_.store.Friends(userId))},
                            {"requests", People(context_.store.FriendRequests(userId))}});
}

void GraphEndpoints::AddFriend(const std::string& userId, const HttpRequest& request, HttpReply& reply) {
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(request.body, error);
    if (!form) return JsonReply::GraphError(reply, 400, error);
    std::string code(form->Field("code").value_or(""));
    // Codes are looked up in upper case, so "ab12" finds "AB12". Only a to z are changed, whatever
    // the locale.
    for (char& c : code) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const std::optional<Account> other =
        code.empty() || code.size() > 16 ? std::nullopt : context_.store.FindAccountByFriendCode(code);
    if (!other) return JsonReply::GraphError(reply, 404, "no one has that friend code");
    // Only the lookup shows whose code it is, so a player's own code is caught here, before a
    // request is stored.
    if (other->id == userId) return JsonReply::GraphError(reply, 400, "that is the player's own code");
    const FriendStatus status = context_.store.RequestFriend(userId, other->id, context_.clock());
    // Any status other than friends is reported as "requested".
    JsonReply::Send(reply, {{"status", status == FriendStatus::friends ? "friends" : "requested"},
                            {"friend", {{"id", other->id}, {"name", other->name}}}});
}

void GraphEndpoints::Share(const std::string& userId, const HttpRequest& request, HttpReply& reply) {
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(request.body, error);
    if (!form) return JsonReply::GraphError(reply, 400, error);
    FormReader reader(*form);
    const std::string title = PlainText(reader.Text("title", kMaxTitleBytes));
    const std::string description = PlainText(reader.Text("description", kMaxDescriptionBytes));
    const std::string link = Address(reader.Text("link", kMaxAddressBytes));
    const std::string picture = Address(reader.Text("picture", kMaxAddressBytes));
    // One check covers all four fields read above, and it must come before the share is stored.
    if (!reader.Ok()) return JsonReply::GraphError(reply, 400, reader.Error());
    const std::string id = Secrets::Token(kShareIdBytes);
    context_.store.CreateShare({.id = id,
                                .userId = userId,
                                .title = title,
                                .description = description,
                                .link = link,
                                .picture = picture,
                                .createdAt = context_.clock()});
    // The base address is joined as it is, so it has to end with a slash.
    JsonReply::Send(reply, {{"id", id}, {"url", context_.baseUrl + "s/" + id}});
}

}  // namespace qv::web
