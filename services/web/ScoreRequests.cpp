/*
 * Turns score forms into store calls and text replies. The three handlers go the same way: parse
 * the form, read its fields, refuse with 400 on a bad field or an unknown table, then call the
 * store and write the reply. An upload must also pass the per-player limiter, and gets its arrival
 * time just before it is stored. A StoreError is not caught here, so it reaches the caller before
 * any success is written.
 */
#include "web/ScoreRequests.h"

#include <algorithm>

#include "web/BoardText.h"
#include "web/BoardTextCleaner.h"
#include "web/FormReader.h"
#include "web/ServiceReply.h"

namespace qv::web {
namespace {

constexpr std::string_view kAccepted = "Done";

}  // namespace

ScoreRequests::ScoreRequests(const ServiceSettings& settings, ScoreStore& store)
    : settings_(settings), store_(store), playerLimiter_(settings.playerRate, settings.playerBurst) {}

bool ScoreRequests::KnownTable(const std::string& table) const {
    return std::ranges::find(settings_.scoreTables, table) != settings_.scoreTables.end();
}

// The smaller value is taken in 64 bits and only then narrowed, so the result fits an int. With
// maxRows at 100, a limit of 1000000 gives 100 and a limit of 20 stays 20.
int ScoreRequests::RowsFor(std::int64_t limit) const {
    return static_cast<int>(std::min<std::int64_t>(limit, settings_.maxRows));
}

void ScoreRequests::PostScore(const HttpRequest& request, HttpReply& response) {
    const std::optional<FormBody> form = ServiceReply::FormOf(request, response);
    if (!form) return;
    FormReader reader(*form);
    ScorePost post;
    post.table = reader.Token("table", kMaxTableBytes);
    post.idUser = reader.Token("idUser", kMaxIdUserBytes);
    post.name = BoardTextCleaner::Name(reader.Text("name", kMaxTextBytes));
    post.avatar = BoardTextCleaner::Avatar(reader.Text("avatar", kMaxTextBytes));
    post.score = reader.Integer("score", 0, kMaxScore);
    post.country = reader.Country("country");
    post.win = reader.Integer("win", 0, kMaxRaceCount);
    post.lose = reader.Integer("lose", 0, kMaxRaceCount);
    post.fail = reader.Integer("fail", 0, kMaxRaceCount);
    // One check covers all the reads above, so nothing in the post reaches the limiter or the
    // store until every field was usable.
    if (!reader.Ok()) return ServiceReply::Refuse(response, 400, reader.Error());
    if (!KnownTable(post.table)) return ServiceReply::Refuse(response, 400, "table is not a score table");
    // The key joins table and player, so uploads to one table do not use up the allowance on
    // another. Asking last means a malformed upload costs the player nothing.
    if (!playerLimiter_.Allow(post.table + '\n' + post.idUser)) {
        return ServiceReply::Refuse(response, 429, "too many uploads from this player");
    }
    post.receivedAt = clock_.Next();
    store_.Post(post);
    ServiceReply::Text(response, kAccepted);
}

void ScoreRequests::CountryBoard(const HttpRequest& request, HttpReply& response) {
    const std::optional<FormBody> form = ServiceReply::FormOf(request, response);
    if (!form) return;
    FormReader reader(*form);
    const std::string table = reader.Token("table", kMaxTableBytes);
    const std::int64_t limit = reader.Integer("limit", 1, kMaxLimit);
    const std::string country = reader.Country("country");
    if (!reader.Ok()) return ServiceReply::Refuse(response, 400, reader.Error());
    if (!KnownTable(table)) return ServiceReply::Refuse(response, 400, "table is not a score table");
    // An empty country makes this the board of everyone.
    ServiceReply::Text(response, BoardText::Of(store_.CountryBoard(table, country, RowsFor(limit))));
}

void ScoreRequests::RaceBoard(const HttpRequest& request, HttpReply& response) {
    const std::optional<FormBody> form = ServiceReply::FormOf(request, response);
    if (!form) return;
    FormReader reader(*form);
    const std::string table = reader.Token("table", kMaxTableBytes);
    const std::int64_t limit = reader.Integer("limit", 1, kMaxLimit);
    if (!reader.Ok()) return ServiceReply::Refuse(response, 400, reader.Error());
    if (!KnownTable(table)) return ServiceReply::Refuse(response, 400, "table is not a score table");
    ServiceReply::Text(response, BoardText::Of(store_.RaceBoard(table, RowsFor(limit))));
}

}  // namespace qv::web
