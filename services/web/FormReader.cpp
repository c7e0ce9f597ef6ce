/*
 * Turns raw form fields into checked values for a request handler. The typed reads start with
 * Required, which finds the field, and report a broken rule through Refuse. The stored error text
 * doubles as the state: once it is set, Required yields nothing and later reads return empty text
 * or 0.
 */
#include "web/FormReader.h"

#include <algorithm>
#include <charconv>

namespace qv::web {
namespace {

constexpr std::string_view kNoCountry = "Null";
// Enough digits for any value in range; longer digit runs are refused before conversion.
constexpr std::size_t kMaxDigits = 18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsTokenCharacter(char c) { return c > ' ' && c < '\x7F'; }

}  // namespace

std::optional<std::string_view> FormReader::Required(std::string_view name) {
    // A read skipped after an earlier refusal adds no reason of its own, so the first one stands.
    if (!Ok()) return std::nullopt;
    const std::optional<std::string_view> value = form_.Field(name);
    if (!value) Refuse(name, "is missing");
    return value;
}

void FormReader::Refuse(std::string_view name, std::string_view rule) {
    if (Ok()) error_ = std::string(name) + " " + std::string(rule);
}

// An empty value is accepted here, unlike in Token, so empty text can be a real answer or a
// refusal; Ok() tells them apart.
std::string FormReader::Text(std::string_view name, std::size_t maxBytes) {
    const std::optional<std::string_view> value = Required(name);
    if (!value) return {};
    if (value->size() > maxBytes) {
        Refuse(name, "is too long");
        return {};
    }
    return std::string(*value);
}

std::string FormReader::Token(std::string_view name, std::size_t maxBytes) {
    const std::optional<std::string_view> value = Required(name);
    if (!value) return {};
    // Bytes above 127 fail the character test whether char is signed or not: as negative values
    // they are below the space, otherwise they are above the upper bound.
    if (value->empty() || value->size() > maxBytes || !std::ranges::all_of(*value, IsTokenCharacter)) {
        Refuse(name, "is not a token of printable characters");
        return {};
    }
    return std::string(*value);
}

// The 0 returned on refusal may lie outside the requested range, so it must not be used before
// Ok() is checked.
std::int64_t FormReader::Integer(std::string_view name, std::int64_t minimum, std::int64_t maximum) {
    const std::optional<std::string_view> value = Required(name);
    if (!value) return 0;
    if (value->empty() || value->size() > kMaxDigits || !std::ranges::all_of(*value, IsDigit)) {
        Refuse(name, "is not a decimal integer");
        return 0;
    }
    std::int64_t number = 0;
    // Cannot overflow: 18 digits reach at most 999999999999999999, below the 64-bit limit of about
    // 9.2e18. Leading zeros are accepted but count towards the 18.
    std::from_chars(value->data(), value->data() + value->size(), number);
    if (number < minimum || number > maximum) {
        Refuse(name, "is out of range");
        return 0;
    }
    return number;
}

std::string FormReader::Country(std::string_view name) {
    const std::optional<std::string_view> value = Required(name);
    // "Null" leaves the reader Ok, while a missing field has already been refused by Required. The
    // match is exact, so "NULL" is refused below, as is an empty value.
    if (!value || *value == kNoCountry) return {};
    if (value->size() != 2 || !std::ranges::all_of(*value, IsUpper)) {
        Refuse(name, "is not a country code");
        return {};
    }
    return std::string(*value);
}

}  // namespace qv::web
