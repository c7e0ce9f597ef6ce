#pragma once

#include <mutex>
#include <string>

#include "web/ConnectionPool.h"
#include "web/PostgresConnection.h"
#include "web/ScoreStore.h"

namespace qv::web {

// PostgreSQL through libpq, for deployments where several service processes share one database. Each request
// borrows a connection; the database's own row locks order concurrent uploads of one player.
class PostgresScoreStore final : public ScoreStore {
public:
    PostgresScoreStore(const std::string& connectionString, int connections);

    void Post(const ScorePost& post) override;
    std::vector<BoardRow> CountryBoard(std::string_view table, std::string_view country, int limit) override;
    std::vector<BoardRow> RaceBoard(std::string_view table, int limit) override;
    std::optional<PlayerRecord> Find(std::string_view table, std::string_view idUser) override;
    std::string WriteFailure() override;
    bool ReadsMayWait() const override { return true; }

private:
    std::vector<BoardRow> Board(PostgresConnection::Statement statement, const std::vector<std::string>& parameters);

    const std::string connectionString_;
    ConnectionPool<PostgresConnection> pool_;
    std::mutex failureMutex_;
    std::string failure_;
};

}  // namespace qv::web
