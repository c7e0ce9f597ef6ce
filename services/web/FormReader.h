#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "web/FormBody.h"

namespace qv::web {

// Reads the fields of one request by their rules. The first broken rule is kept as the refusal's reason and
// every later read is skipped, so a handler reads all its fields, then checks Ok() once.
class FormReader {
public:
    explicit FormReader(const FormBody& form) : form_(form) {}

    // A required field of at most `maxBytes` bytes, taken as it is.
    std::string Text(std::string_view name, std::size_t maxBytes);
    // A required field of printable ASCII only (no spaces), 1 to `maxBytes` bytes: identifiers and table names.
    std::string Token(std::string_view name, std::size_t maxBytes);
    // A required decimal integer: digits only, no sign, within [minimum, maximum].
    std::int64_t Integer(std::string_view name, std::int64_t minimum, std::int64_t maximum);
    // A required country code: two upper-case letters, or "Null" for none, read as empty text.
    std::string Country(std::string_view name);

    bool Ok() const { return error_.empty(); }
    // Names the field and the rule, never the value sent.
    const std::string& Error() const { return error_; }

private:
    std::optional<std::string_view> Required(std::string_view name);
    void Refuse(std::string_view name, std::string_view rule);

    const FormBody& form_;
    std::string error_;
};

}  // namespace qv::web
