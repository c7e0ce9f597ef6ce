#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv::web {

// The parts of a "multipart/form-data" body (RFC 7578) by field name, as a browser sends a form with a file.
// Refused whole when it is not strictly that: no boundary, a part without a name, a name given twice, too
// many parts, or no closing boundary.
class MultipartBody {
public:
    static constexpr std::size_t kMaxParts = 8;

    static std::optional<MultipartBody> Parse(std::string_view contentType, std::string_view body, std::string& error);

    std::optional<std::string_view> Field(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> parts_;
};

}  // namespace qv::web
