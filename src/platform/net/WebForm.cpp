/*
 * Builds a form body by appending name=value pairs joined with '&', escaping both sides so that
 * separators inside the text cannot split a field: name q with value "a b&c" becomes q=a+b%26c.
 */
#include "platform/net/WebForm.h"

namespace qv {
namespace {

bool IsKeptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}

}  // namespace

void WebForm::AddField(std::string_view name, std::string_view value) {
    if (!encoded_.empty()) encoded_ += '&';
    AppendEscaped(name);
    encoded_ += '=';
    AppendEscaped(value);
}

void WebForm::AppendEscaped(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    for (const char character : text) {
        // char may be signed, and a negative value would give a bad index into kHexDigits below.
        const auto byte = static_cast<unsigned char>(character);
        if (IsKeptAsIs(byte)) {
            encoded_ += character;
        } else if (byte == ' ') {
            encoded_ += '+';
        } else {
            encoded_ += '%';
            // High half first: byte 0xC3 becomes %C3.
            encoded_ += kHexDigits[byte >> 4];
            encoded_ += kHexDigits[byte & 0x0F];
        }
    }
}

}  // namespace qv
