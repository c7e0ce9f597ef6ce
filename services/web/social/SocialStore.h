#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::web {

// Times are seconds since the epoch throughout; an expiry is the first second something no longer works.
struct Account {
    std::string id;
    std::string username;
    std::string name;
    std::string firstName;
    std::string passwordHash;
    std::string friendCode;
    std::int64_t createdAt = 0;

    bool operator==(const Account&) const = default;
};

// What lists show of someone: the id and the display name.
struct Person {
    std::string id;
    std::string name;

    bool operator==(const Person&) const = default;
};

struct ScoreEntry {
    Person user;
    std::int64_t score = 0;

    bool operator==(const ScoreEntry&) const = default;
};

// A browser's session, by the hash of its cookie. An empty user is a visitor who has not logged in yet.
struct Session {
    std::string userId;
    std::string csrf;
    std::int64_t expiresAt = 0;
};

// An authorization code, by its hash: who approved, for which redirect and PKCE challenge.
struct AuthorizationCode {
    std::string userId;
    std::string redirectUri;
    std::string challenge;
    std::int64_t expiresAt = 0;
};

// Taking a code counts its uses: a second one is a replay, and the tokens of the first are revoked.
struct TakenCode {
    AuthorizationCode code;
    std::int64_t uses = 0;
};

// The pair of tokens one grant hands out, by their hashes; `family` names the code (or password login) they
// descend from, so a replayed code revokes every token refreshed from it.
struct TokenGrant {
    std::string accessHash;
    std::string refreshHash;
    std::string userId;
    std::string family;
    std::int64_t accessExpiresAt = 0;
    std::int64_t refreshExpiresAt = 0;
};

struct RefreshedGrant {
    std::string userId;
    std::string family;
};

enum class FriendStatus { requested, friends };

struct Share {
    std::string id;
    std::string userId;
    std::string title;
    std::string description;
    std::string link;
    std::string picture;
    std::int64_t createdAt = 0;

    bool operator==(const Share&) const = default;
};

struct Invitation {
    std::string id;
    std::string fromUserId;
    std::string title;
    std::string message;
    std::int64_t createdAt = 0;
};

// An invitation as its recipient sees it.
struct ReceivedInvitation {
    Person from;
    std::string title;
    std::string message;
    std::int64_t createdAt = 0;

    bool operator==(const ReceivedInvitation&) const = default;
};

struct Video {
    std::int64_t id = 0;
    std::string userId;
    std::string title;
    std::int64_t score = 0;
    std::string mediaType;
    std::int64_t createdAt = 0;

    bool operator==(const Video&) const = default;
};

// The social network's records: accounts with their avatar and best score, browser sessions, authorization
// codes, tokens, friendships, shares, invitations and videos. Secrets (session cookies, codes, tokens) are only
// ever seen here as hashes. Safe to call from many threads at once; failures throw StoreError.
class SocialStore {
public:
    virtual ~SocialStore() = default;

    // False when the username, id or friend code is taken.
    virtual bool CreateAccount(const Account& account) = 0;
    virtual std::optional<Account> FindAccount(std::string_view id) = 0;
    virtual std::optional<Account> FindAccountByUsername(std::string_view username) = 0;
    virtual std::optional<Account> FindAccountByFriendCode(std::string_view code) = 0;
    virtual void SetAvatar(std::string_view userId, const std::string& png) = 0;
    virtual std::optional<std::string> Avatar(std::string_view userId) = 0;

    // Also forgets the sessions expired by `now`.
    virtual void CreateSession(std::string_view hash, const Session& session, std::int64_t now) = 0;
    virtual std::optional<Session> FindSession(std::string_view hash, std::int64_t now) = 0;
    virtual void DeleteSession(std::string_view hash) = 0;

    virtual void CreateCode(std::string_view hash, const AuthorizationCode& code) = 0;
    // Counts one more use; nothing when no such code was ever made (expired ones are returned, to be refused).
    virtual std::optional<TakenCode> TakeCode(std::string_view hash) = 0;

    virtual void StoreGrant(const TokenGrant& grant) = 0;
    // The user of an access token that has not expired.
    virtual std::optional<std::string> FindAccessToken(std::string_view hash, std::int64_t now) = 0;
    // Ends the grant of a refresh token that has not expired (its access token with it) and says whose it was.
    virtual std::optional<RefreshedGrant> TakeRefreshToken(std::string_view hash, std::int64_t now) = 0;
    virtual void RevokeFamily(std::string_view family) = 0;

    // A request from one to the other; when the other had asked already, both are friends.
    virtual FriendStatus RequestFriend(std::string_view fromId, std::string_view toId, std::int64_t now) = 0;
    virtual bool AreFriends(std::string_view a, std::string_view b) = 0;
    // Friends by name, then id.
    virtual std::vector<Person> Friends(std::string_view userId) = 0;
    // Requests waiting for this user's answer, oldest first.
    virtual std::vector<Person> FriendRequests(std::string_view userId) = 0;

    // Keeps the best score posted.
    virtual void PostScore(std::string_view userId, std::int64_t score) = 0;
    virtual std::optional<std::int64_t> Score(std::string_view userId) = 0;
    // The user and friends who have a score, best first, equal scores by id.
    virtual std::vector<ScoreEntry> FriendScores(std::string_view userId, int limit) = 0;

    virtual void CreateShare(const Share& share) = 0;
    virtual std::optional<Share> FindShare(std::string_view id) = 0;

    virtual void CreateInvitation(const Invitation& invitation, const std::vector<std::string>& recipients) = 0;
    // Newest first, at most `limit`.
    virtual std::vector<ReceivedInvitation> InvitationsFor(std::string_view userId, int limit) = 0;

    // False when the id is taken.
    virtual bool CreateVideo(const Video& video) = 0;
    virtual std::optional<Video> FindVideo(std::int64_t id) = 0;
    // Newest first, at most `limit`.
    virtual std::vector<Video> VideosOf(std::string_view userId, int limit) = 0;
};

// On the boards' storage: the same SQLite file or PostgreSQL database (see OpenScoreStore).
std::unique_ptr<SocialStore> OpenSocialStore(const std::string& database, int connections);

}  // namespace qv::web
