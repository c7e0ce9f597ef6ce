/*
 * Chooses the database behind the social store from the text given: a PostgreSQL connection string
 * opens PostgreSQL, anything else goes to SQLite. Either way SqlSocialStore owns the database.
 */
#include "web/ScoreStore.h"
#include "web/social/PostgresSocialDatabase.h"
#include "web/social/SqlSocialStore.h"
#include "web/social/SqliteSocialDatabase.h"

namespace qv::web {

std::unique_ptr<SocialStore> OpenSocialStore(const std::string& database, int connections) {
    if (IsPostgresConnectionString(database)) {
        return std::make_unique<SqlSocialStore>(std::make_unique<PostgresSocialDatabase>(database, connections));
    }
    return std::make_unique<SqlSocialStore>(std::make_unique<SqliteSocialDatabase>(database, connections));
}

}  // namespace qv::web
