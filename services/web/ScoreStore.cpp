/*
 * Chooses the storage backend from the form of the database string alone, before anything is
 * opened.
 */
#include "web/ScoreStore.h"

#include "web/PostgresScoreStore.h"
#include "web/SqliteScoreStore.h"

namespace qv::web {

bool IsPostgresConnectionString(std::string_view database) {
    // "host=db dbname=scores" matches by its equals sign; "scores.db" matches nothing and is a
    // file.
    return database.starts_with("postgresql://") || database.starts_with("postgres://") ||
           database.find('=') != std::string_view::npos;
}

std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& database, int connections) {
    if (IsPostgresConnectionString(database)) return std::make_unique<PostgresScoreStore>(database, connections);
    return std::make_unique<SqliteScoreStore>(database, connections);
}

}  // namespace qv::web
