#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv::web {

// The fields of an "application/x-www-form-urlencoded" body. A body that is not strictly that encoding (a bad
// percent escape, a field named twice, too many fields) is refused whole rather than guessed at.
class FormBody {
public:
    static constexpr std::size_t kMaxFields = 16;

    // The fields, or nothing with `error` set.
    static std::optional<FormBody> Parse(std::string_view body, std::string& error, std::size_t maxFields = kMaxFields);

    // Percent escapes and "+" decoded, or nothing when an escape is broken.
    static std::optional<std::string> Decoded(std::string_view encoded);

    // The value of a field, or nothing when the form has no such field.
    std::optional<std::string_view> Field(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace qv::web
