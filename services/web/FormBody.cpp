/*
 * Splits a form body into pairs at "&", splits each pair at its first "=", and only then decodes
 * the two halves. An escaped "&" or "=" therefore stays part of a name or value. Parse stops at
 * the first fault and returns nothing, so no partly filled form gets out.
 */
#include "web/FormBody.h"

namespace qv::web {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view encoded) {
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '+') {
            decoded.push_back(' ');
        } else if (c != '%') {
            decoded.push_back(c);
        } else {
            // Both hex digits must lie inside the text: "%4" is refused, while "%41" just fits and
            // gives "A".
            if (i + 2 >= encoded.size()) return std::nullopt;
            const int high = HexDigit(encoded[i + 1]);
            const int low = HexDigit(encoded[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        }
    }
    return decoded;
}

}  // namespace

std::optional<std::string> FormBody::Decoded(std::string_view encoded) { return Decode(encoded); }

std::optional<FormBody> FormBody::Parse(std::string_view body, std::string& error, std::size_t maxFields) {
    FormBody form;
    while (!body.empty()) {
        const std::size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        // Without another "&" the rest of the body was the last pair, and the empty view ends the
        // loop.
        body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // A pair without "=" is a name with an empty value, since substr up to npos takes it all.
        const std::optional<std::string> name = Decode(pair.substr(0, equals));
        const std::optional<std::string> value =
            Decode(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1));
        if (!name || !value) {
            error = "bad percent escape";
            return std::nullopt;
        }
        // Tested before inserting, so exactly maxFields fields are accepted.
        if (form.fields_.size() == maxFields) {
            error = "too many fields";
            return std::nullopt;
        }
        if (!form.fields_.emplace(*name, *value).second) {
            error = "a field given twice";
            return std::nullopt;
        }
    }
    return form;
}

std::optional<std::string_view> FormBody::Field(std::string_view name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) return std::nullopt;
    // The view points into this form and must not outlive it.
    return found->second;
}

}  // namespace qv::web
