#pragma once

#include <string>
#include <string_view>

namespace qv {

// Text fields of a form post, kept in the order added and encoded as application/x-www-form-urlencoded.
class WebForm {
public:
    void AddField(std::string_view name, std::string_view value);

    const std::string& Encoded() const { return encoded_; }

private:
    void AppendEscaped(std::string_view text);

    std::string encoded_;
};

}  // namespace qv
