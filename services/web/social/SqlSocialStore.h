/*
 * Declares the social store that works through an SqlDatabase, so one set of statements serves
 * both engines. Calls go through the private Run to the database it owns. Apart from that pointer
 * the object has no state and takes no lock, so the interface's promise about many threads rests
 * on the database object.
 */
#pragma once

#include <memory>

#include "web/social/SocialStore.h"
#include "web/social/SqlDatabase.h"

namespace qv::web {

// The social records on either engine: the statements are the same, only how they run differs.
class SqlSocialStore final : public SocialStore {
public:
    // Takes ownership. The pointer must not be null, since Run follows it without a check.
    explicit SqlSocialStore(std::unique_ptr<SqlDatabase> database) : database_(std::move(database)) {}

    bool CreateAccount(const Account& account) override;
    std::optional<Account> FindAccount(std::string_view id) override;
    std::optional<Account> FindAccountByUsername(std::string_view username) override;
    std::optional<Account> FindAccountByFriendCode(std::string_view code) override;
    void SetAvatar(std::string_view userId, const std::string& png) override;
    std::optional<std::string> Avatar(std::string_view userId) override;

    void CreateSession(std::string_view hash, const Session& session, std::int64_t now) override;
    std::optional<Session> FindSession(std::string_view hash, std::int64_t now) override;
    void DeleteSession(std::string_view hash) override;

    void CreateCode(std::string_view hash, const AuthorizationCode& code) override;
    // Changes the record, so it is not a lookup to repeat freely: a second call for the same code
    // reports 2 uses.
    std::optional<TakenCode> TakeCode(std::string_view hash) override;

    void StoreGrant(const TokenGrant& grant) override;
    std::optional<std::string> FindAccessToken(std::string_view hash, std::int64_t now) override;
    std::optional<RefreshedGrant> TakeRefreshToken(std::string_view hash, std::int64_t now) override;
    void RevokeFamily(std::string_view family) override;

    // Also serves to accept: the one asked calls it with the ids the other way round.
    FriendStatus RequestFriend(std::string_view fromId, std::string_view toId, std::int64_t now) override;
    bool AreFriends(std::string_view a, std::string_view b) override;
    std::vector<Person> Friends(std::string_view userId) override;
    std::vector<Person> FriendRequests(std::string_view userId) override;

    void PostScore(std::string_view userId, std::int64_t score) override;
    std::optional<std::int64_t> Score(std::string_view userId) override;
    std::vector<ScoreEntry> FriendScores(std::string_view userId, int limit) override;

    void CreateShare(const Share& share) override;
    std::optional<Share> FindShare(std::string_view id) override;

    void CreateInvitation(const Invitation& invitation, const std::vector<std::string>& recipients) override;
    std::vector<ReceivedInvitation> InvitationsFor(std::string_view userId, int limit) override;

    bool CreateVideo(const Video& video) override;
    std::optional<Video> FindVideo(std::int64_t id) override;
    std::vector<Video> VideosOf(std::string_view userId, int limit) override;

private:
    // Pass the constants of SocialSchema here, not text built for one call, because an engine may
    // keep statements prepared for as long as the program runs.
    std::vector<SqlRow> Run(std::string_view sql, const std::vector<SqlValue>& parameters) {
        return database_->Run(sql, parameters);
    }
    // Shared by the three account lookups; the statement must take one text parameter and select
    // the columns AccountOf expects.
    std::optional<Account> OneAccount(std::string_view sql, std::string_view key);

    std::unique_ptr<SqlDatabase> database_;
};

}  // namespace qv::web
