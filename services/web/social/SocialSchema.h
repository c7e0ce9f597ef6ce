/*
 * Holds, as constants, the statements that create the social tables and those that read and write
 * them, in SQL that SQLite and PostgreSQL both accept. SqlSocialStore fills the parameters by
 * number and reads the columns by position, so the order of both is a contract with it. Session
 * and token lookups ask for an expiry later than now. Inserts that may meet a taken key use ON
 * CONFLICT DO NOTHING, and some add RETURNING so that a row coming back means something was
 * written.
 */
#pragma once

#include <array>
#include <string_view>

namespace qv::web {

// The social tables and statements, beside the boards' in the same database. Scores are -1 until one is posted,
// avatars empty until one is uploaded (else base64 of the PNG, so both engines keep it as text).
struct SocialSchema {
    // Eight tables and four indexes, each index after the table it needs. IF NOT EXISTS lets the
    // list run again on a filled database, but it also means that a column added here does not
    // reach a table that already exists. The array size has to follow the number of statements:
    // too small does not compile, too large leaves empty statements at the end.
    static constexpr std::array<std::string_view, 12> kCreate = {
        "CREATE TABLE IF NOT EXISTS social_accounts ("
        " id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, name TEXT NOT NULL, first_name TEXT NOT NULL,"
        " password_hash TEXT NOT NULL, friend_code TEXT NOT NULL UNIQUE, created_at BIGINT NOT NULL,"
        " score BIGINT NOT NULL DEFAULT -1, avatar TEXT NOT NULL DEFAULT '')",
        "CREATE TABLE IF NOT EXISTS social_sessions ("
        " hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, csrf TEXT NOT NULL, expires_at BIGINT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS social_codes ("
        " hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, redirect_uri TEXT NOT NULL, challenge TEXT NOT NULL,"
        " expires_at BIGINT NOT NULL, uses BIGINT NOT NULL DEFAULT 0)",
        "CREATE TABLE IF NOT EXISTS social_tokens ("
        " access_hash TEXT PRIMARY KEY, refresh_hash TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL,"
        " family TEXT NOT NULL, access_expires_at BIGINT NOT NULL, refresh_expires_at BIGINT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS social_tokens_by_family ON social_tokens (family)",
        "CREATE TABLE IF NOT EXISTS social_friends ("
        " user_id TEXT NOT NULL, friend_id TEXT NOT NULL, accepted BIGINT NOT NULL, requested_at BIGINT NOT NULL,"
        " PRIMARY KEY (user_id, friend_id))",
        "CREATE INDEX IF NOT EXISTS social_friends_by_friend ON social_friends (friend_id, accepted)",
        "CREATE TABLE IF NOT EXISTS social_shares ("
        " id TEXT PRIMARY KEY, user_id TEXT NOT NULL, title TEXT NOT NULL, description TEXT NOT NULL,"
        " link TEXT NOT NULL, picture TEXT NOT NULL, created_at BIGINT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS social_invitations ("
        " id TEXT NOT NULL, recipient_id TEXT NOT NULL, from_user_id TEXT NOT NULL, title TEXT NOT NULL,"
        " message TEXT NOT NULL, created_at BIGINT NOT NULL, PRIMARY KEY (id, recipient_id))",
        "CREATE INDEX IF NOT EXISTS social_invitations_by_recipient ON social_invitations (recipient_id, created_at)",
        "CREATE TABLE IF NOT EXISTS social_videos ("
        " id BIGINT PRIMARY KEY, user_id TEXT NOT NULL, title TEXT NOT NULL, score BIGINT NOT NULL,"
        " media_type TEXT NOT NULL, created_at BIGINT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS social_videos_by_user ON social_videos (user_id, created_at)",
    };

    // The conflict clause names no column, so a taken id, username or friend code all end the same
    // way: no row is written and none is returned. Score and avatar are left to their defaults.
    static constexpr std::string_view kCreateAccount =
        "INSERT INTO social_accounts (id, username, name, first_name, password_hash, friend_code, created_at)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT DO NOTHING RETURNING id";
    // AccountOf reads these seven columns by position, so this and the next two lookups must keep
    // the same list in the same order.
    static constexpr std::string_view kFindAccount =
        "SELECT id, username, name, first_name, password_hash, friend_code, created_at FROM social_accounts"
        " WHERE id = $1";
    static constexpr std::string_view kFindAccountByUsername =
        "SELECT id, username, name, first_name, password_hash, friend_code, created_at FROM social_accounts"
        " WHERE username = $1";
    static constexpr std::string_view kFindAccountByFriendCode =
        "SELECT id, username, name, first_name, password_hash, friend_code, created_at FROM social_accounts"
        " WHERE friend_code = $1";
    static constexpr std::string_view kSetAvatar = "UPDATE social_accounts SET avatar = $2 WHERE id = $1";
    static constexpr std::string_view kAvatar = "SELECT avatar FROM social_accounts WHERE id = $1";

    static constexpr std::string_view kCreateSession =
        "INSERT INTO social_sessions (hash, user_id, csrf, expires_at) VALUES ($1, $2, $3, $4)";
    // A session with expires_at 100 is found at 99 and no longer at 100. kPurgeSessions deletes
    // with <=, the exact opposite, so a purge at the same second removes no session this could
    // still find.
    static constexpr std::string_view kFindSession =
        "SELECT user_id, csrf, expires_at FROM social_sessions WHERE hash = $1 AND expires_at > $2";
    static constexpr std::string_view kDeleteSession = "DELETE FROM social_sessions WHERE hash = $1";
    static constexpr std::string_view kPurgeSessions = "DELETE FROM social_sessions WHERE expires_at <= $1";

    // Leaves uses at its default of 0, so the first kTakeCode returns 1.
    static constexpr std::string_view kCreateCode =
        "INSERT INTO social_codes (hash, user_id, redirect_uri, challenge, expires_at) VALUES ($1, $2, $3, $4, $5)";
    static constexpr std::string_view kPurgeCodes = "DELETE FROM social_codes WHERE expires_at <= $1";
    // Counts and reads in one statement, so two requests with the same code cannot both see uses =
    // 1. RETURNING gives the value after the update. Expiry is not tested here but returned for
    // the caller to judge.
    static constexpr std::string_view kTakeCode =
        "UPDATE social_codes SET uses = uses + 1 WHERE hash = $1"
        " RETURNING user_id, redirect_uri, challenge, expires_at, uses";

    static constexpr std::string_view kStoreGrant =
        "INSERT INTO social_tokens (access_hash, refresh_hash, user_id, family, access_expires_at, refresh_expires_at)"
        " VALUES ($1, $2, $3, $4, $5, $6)";
    // Goes by the refresh expiry, not the access one: a row whose access token has run out is
    // still needed to refresh from.
    static constexpr std::string_view kPurgeTokens = "DELETE FROM social_tokens WHERE refresh_expires_at <= $1";
    static constexpr std::string_view kFindAccessToken =
        "SELECT user_id FROM social_tokens WHERE access_hash = $1 AND access_expires_at > $2";
    // Deleting and returning in one statement makes a refresh token work once: of two requests
    // with it, one gets the row. The access token sits in the same row and ends too. An expired
    // row is not matched and stays until a purge.
    static constexpr std::string_view kTakeRefreshToken =
        "DELETE FROM social_tokens WHERE refresh_hash = $1 AND refresh_expires_at > $2 RETURNING user_id, family";
    static constexpr std::string_view kRevokeFamily = "DELETE FROM social_tokens WHERE family = $1";

    // The row is one direction, from the asker to the asked. Asking again meets the primary key
    // and keeps the first requested_at, so a repeat does not change the place in the waiting list.
    static constexpr std::string_view kRequestFriend =
        "INSERT INTO social_friends (user_id, friend_id, accepted, requested_at) VALUES ($1, $2, 0, $3)"
        " ON CONFLICT DO NOTHING";
    // Both rows turn into a friendship once each side has asked (or accepted, which is asking back).
    static constexpr std::string_view kAcceptMutual =
        "UPDATE social_friends SET accepted = 1"
        " WHERE ((user_id = $1 AND friend_id = $2) OR (user_id = $2 AND friend_id = $1))"
        " AND EXISTS (SELECT 1 FROM social_friends r WHERE r.user_id = $2 AND r.friend_id = $1)";
    // Reads one direction only, which is enough because kAcceptMutual sets both rows of a pair.
    static constexpr std::string_view kFriendState =
        "SELECT accepted FROM social_friends WHERE user_id = $1 AND friend_id = $2";
    static constexpr std::string_view kFriends =
        "SELECT a.id, a.name FROM social_friends f JOIN social_accounts a ON a.id = f.friend_id"
        " WHERE f.user_id = $1 AND f.accepted = 1 ORDER BY a.name, a.id";
    // Looks from the other end than kFriends: rows where this user is the one asked. Requests the
    // user sent are therefore not listed, and an accepted one drops out because its row then holds
    // 1.
    static constexpr std::string_view kFriendRequests =
        "SELECT a.id, a.name FROM social_friends f JOIN social_accounts a ON a.id = f.user_id"
        " WHERE f.friend_id = $1 AND f.accepted = 0 ORDER BY f.requested_at, a.id";

    // The score can only rise: 50 posted after 70 leaves 70, whatever order posts arrive in. As
    // the column starts at -1, a first score of 0 is kept as a real score.
    static constexpr std::string_view kPostScore =
        "UPDATE social_accounts SET score = CASE WHEN $2 > score THEN $2 ELSE score END WHERE id = $1";
    static constexpr std::string_view kScore = "SELECT score FROM social_accounts WHERE id = $1 AND score >= 0";
    // Selects from accounts and tests membership in a subquery, so nobody appears twice. The limit
    // applies after sorting and does not spare the user: with a limit of 2, friends at 90 and 80
    // push out the user's own 70.
    static constexpr std::string_view kFriendScores =
        "SELECT a.id, a.name, a.score FROM social_accounts a WHERE a.score >= 0 AND (a.id = $1 OR a.id IN"
        " (SELECT friend_id FROM social_friends WHERE user_id = $1 AND accepted = 1))"
        " ORDER BY a.score DESC, a.id ASC LIMIT $2";

    // Without a conflict clause, unlike accounts and videos: a repeated id makes the statement
    // fail.
    static constexpr std::string_view kCreateShare =
        "INSERT INTO social_shares (id, user_id, title, description, link, picture, created_at)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7)";
    static constexpr std::string_view kFindShare =
        "SELECT id, user_id, title, description, link, picture, created_at FROM social_shares WHERE id = $1";

    // The key is the id with the recipient, so one invitation is stored as a row for each
    // recipient, and naming someone twice still leaves one row.
    static constexpr std::string_view kCreateInvitation =
        "INSERT INTO social_invitations (id, recipient_id, from_user_id, title, message, created_at)"
        " VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT DO NOTHING";
    // The id and name are the sender's, through the join, so an invitation whose sender has no
    // account row is left out.
    static constexpr std::string_view kInvitationsFor =
        "SELECT a.id, a.name, i.title, i.message, i.created_at FROM social_invitations i"
        " JOIN social_accounts a ON a.id = i.from_user_id WHERE i.recipient_id = $1"
        " ORDER BY i.created_at DESC, i.id DESC LIMIT $2";

    static constexpr std::string_view kCreateVideo =
        "INSERT INTO social_videos (id, user_id, title, score, media_type, created_at)"
        " VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT DO NOTHING RETURNING id";
    // VideoOf reads these columns by position, and kVideosOf must list them alike.
    static constexpr std::string_view kFindVideo =
        "SELECT id, user_id, title, score, media_type, created_at FROM social_videos WHERE id = $1";
    // The id settles the order of videos created in the same second, which keeps the cut at the
    // limit stable.
    static constexpr std::string_view kVideosOf =
        "SELECT id, user_id, title, score, media_type, created_at FROM social_videos WHERE user_id = $1"
        " ORDER BY created_at DESC, id DESC LIMIT $2";
};

}  // namespace qv::web
