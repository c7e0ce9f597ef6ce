#pragma once

#include <array>
#include <string_view>

namespace qv::web {

// The statements both stores run, in the one dialect SQLite and PostgreSQL share: "$N" parameters, numbered
// in order of first use (SQLite numbers named parameters that way), and CASE in place of a greatest-of function.
struct StoreSchema {
    static constexpr std::array<std::string_view, 5> kCreate = {
        "CREATE TABLE IF NOT EXISTS quorvex_players ("
        " board TEXT NOT NULL, id_user TEXT NOT NULL, name TEXT NOT NULL, avatar TEXT NOT NULL,"
        " country TEXT NOT NULL, score BIGINT NOT NULL, score_at BIGINT NOT NULL,"
        " wins BIGINT NOT NULL, wins_at BIGINT NOT NULL, loses BIGINT NOT NULL, fails BIGINT NOT NULL,"
        " PRIMARY KEY (board, id_user))",
        "CREATE INDEX IF NOT EXISTS quorvex_players_by_country"
        " ON quorvex_players (board, country, score DESC, score_at, id_user)",
        "CREATE INDEX IF NOT EXISTS quorvex_players_by_score ON quorvex_players (board, score DESC, score_at, id_user)",
        // Players who never raced are left out, so their uploads, the usual kind, do not touch this index.
        "CREATE INDEX IF NOT EXISTS quorvex_players_by_race ON quorvex_players (board, wins DESC, wins_at, id_user)"
        " WHERE wins + loses + fails > 0",
        "DROP INDEX IF EXISTS quorvex_players_by_wins",
    };

    // $1 table, $2 idUser, $3 name, $4 avatar, $5 country, $6 score, $7 time, $8 win, $9 lose, $10 fail.
    // The best score is kept with the time it was first reached; race values add to the totals.
    static constexpr std::string_view kPost =
        "INSERT INTO quorvex_players"
        " (board, id_user, name, avatar, country, score, score_at, wins, wins_at, loses, fails)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $7, $9, $10)"
        " ON CONFLICT (board, id_user) DO UPDATE SET"
        " name = excluded.name, avatar = excluded.avatar, country = excluded.country,"
        " score = CASE WHEN excluded.score > quorvex_players.score"
        "  THEN excluded.score ELSE quorvex_players.score END,"
        " score_at = CASE WHEN excluded.score > quorvex_players.score"
        "  THEN excluded.score_at ELSE quorvex_players.score_at END,"
        " wins = quorvex_players.wins + excluded.wins,"
        " wins_at = CASE WHEN excluded.wins > 0 THEN excluded.wins_at ELSE quorvex_players.wins_at END,"
        " loses = quorvex_players.loses + excluded.loses,"
        " fails = quorvex_players.fails + excluded.fails";

    // $1 table, $2 country, $3 limit. Equal scores: who reached them first, then idUser, so the order is total.
    static constexpr std::string_view kCountryBoard =
        "SELECT name, avatar, score FROM quorvex_players WHERE board = $1 AND country = $2"
        " ORDER BY score DESC, score_at ASC, id_user ASC LIMIT $3";
    // $1 table, $2 limit.
    static constexpr std::string_view kWorldBoard =
        "SELECT name, avatar, score FROM quorvex_players WHERE board = $1"
        " ORDER BY score DESC, score_at ASC, id_user ASC LIMIT $2";
    // $1 table, $2 limit. The condition is the race index's own, word for word, so both engines use it.
    static constexpr std::string_view kRaceBoard =
        "SELECT name, avatar, wins FROM quorvex_players WHERE board = $1 AND wins + loses + fails > 0"
        " ORDER BY wins DESC, wins_at ASC, id_user ASC LIMIT $2";
    // $1 table, $2 idUser.
    static constexpr std::string_view kFind =
        "SELECT name, avatar, country, score, wins, loses, fails FROM quorvex_players"
        " WHERE board = $1 AND id_user = $2";
};

}  // namespace qv::web
