/*
 * Turns each call on the social store into statements from SocialSchema and the returned text rows
 * into records. Parameters go in as text or 64-bit integers, columns come back as text, and the
 * small helpers at the top convert between these and the structs. An empty result carries meaning:
 * nothing found for a lookup, a taken key for an insert that returns its id. Multi-step calls run
 * their statements one after another, and their order matters. No state is kept between calls.
 */
#include "web/social/SqlSocialStore.h"

#include <sodium.h>

#include "web/ScoreStore.h"
#include "web/social/SocialSchema.h"

namespace qv::web {
namespace {

using S = SocialSchema;

// How long past its expiry a code row is kept, 86400 seconds. While the row exists, a late or
// repeated use is still found and counted; once it is gone, the code looks as if it had never been
// made.
constexpr std::int64_t kCodeMemorySeconds = 24 * 3600;

// SqlValue holds owned strings, and a string_view does not convert to one implicitly.
std::string Text(std::string_view text) { return std::string(text); }

// Text that is no number and numbers too large for 64 bits both become StoreError, the one failure
// the store's interface promises. The message quotes at most 32 characters of the column.
std::int64_t Integer(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        throw StoreError("social store: a number column holds \"" + text.substr(0, 32) + "\"");
    }
}

// Depends on the column order of the three account lookups; a column inserted in the middle would
// shift values into the wrong fields without a compile error.
Account AccountOf(const SqlRow& row) { return {row[0], row[1], row[2], row[3], row[4], row[5], Integer(row[6])}; }

std::vector<Person> PeopleOf(const std::vector<SqlRow>& rows) {
    std::vector<Person> people;
    people.reserve(rows.size());
    for (const SqlRow& row : rows) people.push_back({row[0], row[1]});
    return people;
}

Video VideoOf(const SqlRow& row) { return {Integer(row[0]), row[1], row[2], Integer(row[3]), row[4], Integer(row[5])}; }

// The encoded length from libsodium counts a terminating zero: 3 bytes give 4 characters and a
// length of 5. std::string keeps its own terminator, so the extra one has to go or it would be
// stored as part of the text.
std::string Base64(const std::string& bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // the terminating zero
    return text;
}

// Four characters decode to at most three bytes, so a buffer as long as the text is large enough.
// With no end pointer passed, libsodium reports an error unless it consumed the whole text, so
// trailing junk is refused as well.
std::string FromBase64(const std::string& text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        throw StoreError("social store: an avatar is not base64");
    }
    // Cuts the buffer to what was decoded: 8 characters ending in one padding sign give 5 bytes.
    bytes.resize(length);
    return bytes;
}

}  // namespace

// The key columns are the primary key or UNIQUE, so there is at most one row to take.
std::optional<Account> SqlSocialStore::OneAccount(std::string_view sql, std::string_view key) {
    const std::vector<SqlRow> rows = Run(sql, {Text(key)});
    if (rows.empty()) return std::nullopt;
    return AccountOf(rows.front());
}

// The values must follow $1 to $7 of the statement. Only a written row comes back, so an empty
// result is the false for a taken key.
bool SqlSocialStore::CreateAccount(const Account& account) {
    return !Run(S::kCreateAccount, {account.id, account.username, account.name, account.firstName, account.passwordHash,
                                    account.friendCode, account.createdAt})
                .empty();
}

std::optional<Account> SqlSocialStore::FindAccount(std::string_view id) { return OneAccount(S::kFindAccount, id); }

std::optional<Account> SqlSocialStore::FindAccountByUsername(std::string_view username) {
    return OneAccount(S::kFindAccountByUsername, username);
}

std::optional<Account> SqlSocialStore::FindAccountByFriendCode(std::string_view code) {
    return OneAccount(S::kFindAccountByFriendCode, code);
}

// An unknown user matches no row, and nothing reports it.
void SqlSocialStore::SetAvatar(std::string_view userId, const std::string& png) {
    Run(S::kSetAvatar, {Text(userId), Base64(png)});
}

std::optional<std::string> SqlSocialStore::Avatar(std::string_view userId) {
    const std::vector<SqlRow> rows = Run(S::kAvatar, {Text(userId)});
    // An unknown user and one without an avatar get the same answer.
    if (rows.empty() || rows.front()[0].empty()) return std::nullopt;
    return FromBase64(rows.front()[0]);
}

void SqlSocialStore::CreateSession(std::string_view hash, const Session& session, std::int64_t now) {
    // Expired sessions go when new ones come, so the table holds about the live ones.
    Run(S::kPurgeSessions, {now});
    Run(S::kCreateSession, {Text(hash), session.userId, session.csrf, session.expiresAt});
}

// The statement itself tests the expiry, so an expired session that is not yet purged looks like
// an unknown one.
std::optional<Session> SqlSocialStore::FindSession(std::string_view hash, std::int64_t now) {
    const std::vector<SqlRow> rows = Run(S::kFindSession, {Text(hash), now});
    if (rows.empty()) return std::nullopt;
    return Session{rows.front()[0], rows.front()[1], Integer(rows.front()[2])};
}

void SqlSocialStore::DeleteSession(std::string_view hash) { Run(S::kDeleteSession, {Text(hash)}); }

void SqlSocialStore::CreateCode(std::string_view hash, const AuthorizationCode& code, std::int64_t now) {
    Run(S::kPurgeCodes, {now - kCodeMemorySeconds});
    Run(S::kCreateCode, {Text(hash), code.userId, code.redirectUri, code.challenge, code.expiresAt});
}

// A returned code is not yet an accepted one: the caller has to compare expiresAt with the time
// and uses with 1. The count goes up even when the caller then refuses.
std::optional<TakenCode> SqlSocialStore::TakeCode(std::string_view hash) {
    const std::vector<SqlRow> rows = Run(S::kTakeCode, {Text(hash)});
    if (rows.empty()) return std::nullopt;
    const SqlRow& row = rows.front();
    return TakenCode{{row[0], row[1], row[2], Integer(row[3])}, Integer(row[4])};
}

void SqlSocialStore::StoreGrant(const TokenGrant& grant, std::int64_t now) {
    Run(S::kPurgeTokens, {now});
    Run(S::kStoreGrant, {grant.accessHash, grant.refreshHash, grant.userId, grant.family, grant.accessExpiresAt,
                         grant.refreshExpiresAt});
}

std::optional<std::string> SqlSocialStore::FindAccessToken(std::string_view hash, std::int64_t now) {
    const std::vector<SqlRow> rows = Run(S::kFindAccessToken, {Text(hash), now});
    if (rows.empty()) return std::nullopt;
    return rows.front()[0];
}

// The token is spent by this call, even if the caller fails afterwards. The family is handed back
// so that the next grant can carry it on and RevokeFamily still reaches it.
std::optional<RefreshedGrant> SqlSocialStore::TakeRefreshToken(std::string_view hash, std::int64_t now) {
    const std::vector<SqlRow> rows = Run(S::kTakeRefreshToken, {Text(hash), now});
    if (rows.empty()) return std::nullopt;
    return RefreshedGrant{rows.front()[0], rows.front()[1]};
}

void SqlSocialStore::RevokeFamily(std::string_view family) { Run(S::kRevokeFamily, {Text(family)}); }

// The own request must be written before the mutual check, and the state read last. When A asks B,
// the row A to B holds 0, no row B to A exists, and the answer is requested. When B then asks A,
// the second row is added, the check finds A's, both turn to 1, and the answer is friends.
FriendStatus SqlSocialStore::RequestFriend(std::string_view fromId, std::string_view toId, std::int64_t now) {
    Run(S::kRequestFriend, {Text(fromId), Text(toId), now});
    Run(S::kAcceptMutual, {Text(fromId), Text(toId)});
    const std::vector<SqlRow> rows = Run(S::kFriendState, {Text(fromId), Text(toId)});
    return !rows.empty() && rows.front()[0] == "1" ? FriendStatus::friends : FriendStatus::requested;
}

// Columns arrive as text, hence the comparison with "1". A pending request and no request at all
// both give false.
bool SqlSocialStore::AreFriends(std::string_view a, std::string_view b) {
    const std::vector<SqlRow> rows = Run(S::kFriendState, {Text(a), Text(b)});
    return !rows.empty() && rows.front()[0] == "1";
}

std::vector<Person> SqlSocialStore::Friends(std::string_view userId) {
    return PeopleOf(Run(S::kFriends, {Text(userId)}));
}

std::vector<Person> SqlSocialStore::FriendRequests(std::string_view userId) {
    return PeopleOf(Run(S::kFriendRequests, {Text(userId)}));
}

void SqlSocialStore::PostScore(std::string_view userId, std::int64_t score) {
    Run(S::kPostScore, {Text(userId), score});
}

// No value for an unknown user as well as for one who has not posted, so -1 does not reach
// callers.
std::optional<std::int64_t> SqlSocialStore::Score(std::string_view userId) {
    const std::vector<SqlRow> rows = Run(S::kScore, {Text(userId)});
    if (rows.empty()) return std::nullopt;
    return Integer(rows.front()[0]);
}

std::vector<ScoreEntry> SqlSocialStore::FriendScores(std::string_view userId, int limit) {
    std::vector<ScoreEntry> entries;
    // The limit is widened to the integer type SqlValue holds.
    for (const SqlRow& row : Run(S::kFriendScores, {Text(userId), std::int64_t{limit}})) {
        entries.push_back({{row[0], row[1]}, Integer(row[2])});
    }
    return entries;
}

void SqlSocialStore::CreateShare(const Share& share) {
    Run(S::kCreateShare,
        {share.id, share.userId, share.title, share.description, share.link, share.picture, share.createdAt});
}

std::optional<Share> SqlSocialStore::FindShare(std::string_view id) {
    const std::vector<SqlRow> rows = Run(S::kFindShare, {Text(id)});
    if (rows.empty()) return std::nullopt;
    const SqlRow& row = rows.front();
    return Share{row[0], row[1], row[2], row[3], row[4], row[5], Integer(row[6])};
}

// Recipients share the invitation's id, each with an own row. An empty list writes nothing, and
// repeating the call with the same id adds only those who do not have it yet.
void SqlSocialStore::CreateInvitation(const Invitation& invitation, const std::vector<std::string>& recipients) {
    for (const std::string& recipient : recipients) {
        Run(S::kCreateInvitation, {invitation.id, recipient, invitation.fromUserId, invitation.title,
                                   invitation.message, invitation.createdAt});
    }
}

std::vector<ReceivedInvitation> SqlSocialStore::InvitationsFor(std::string_view userId, int limit) {
    std::vector<ReceivedInvitation> invitations;
    for (const SqlRow& row : Run(S::kInvitationsFor, {Text(userId), std::int64_t{limit}})) {
        // The first two columns are the sender, the next two the title and message.
        invitations.push_back({{row[0], row[1]}, row[2], row[3], Integer(row[4])});
    }
    return invitations;
}

// As with accounts, no returned row means the id was taken, and the existing video is left as it
// was.
bool SqlSocialStore::CreateVideo(const Video& video) {
    return !Run(S::kCreateVideo, {video.id, video.userId, video.title, video.score, video.mediaType, video.createdAt})
                .empty();
}

std::optional<Video> SqlSocialStore::FindVideo(std::int64_t id) {
    const std::vector<SqlRow> rows = Run(S::kFindVideo, {id});
    if (rows.empty()) return std::nullopt;
    return VideoOf(rows.front());
}

std::vector<Video> SqlSocialStore::VideosOf(std::string_view userId, int limit) {
    std::vector<Video> videos;
    // The rows arrive newest first and keep that order.
    for (const SqlRow& row : Run(S::kVideosOf, {Text(userId), std::int64_t{limit}})) videos.push_back(VideoOf(row));
    return videos;
}

}  // namespace qv::web
