#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv::web {

using SqlValue = std::variant<std::string, std::int64_t>;
// Every column as text: integers in decimal.
using SqlRow = std::vector<std::string>;

// Runs one statement of the dialect SQLite and PostgreSQL share ("$N" parameters, ON CONFLICT, RETURNING) and
// returns its rows. Statements are string constants that live as long as the program, so an engine may keep
// them prepared. Throws StoreError when the statement fails.
class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;

    virtual std::vector<SqlRow> Run(std::string_view sql, const std::vector<SqlValue>& parameters) = 0;
};

}  // namespace qv::web
