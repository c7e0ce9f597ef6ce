/*
 * Sets and looks up reply headers by name, ignoring case.
 */
#include "web/HttpReply.h"

#include <algorithm>

#include "web/HttpRequest.h"

namespace qv::web {

void HttpReply::SetHeader(std::string_view name, std::string_view value) {
    std::erase_if(headers, [&](const auto& header) { return EqualsNoCase(header.first, name); });
    AddHeader(name, value);
}

std::string_view HttpReply::Header(std::string_view name) const {
    for (const auto& [field, value] : headers) {
        if (EqualsNoCase(field, name)) return value;
    }
    // An absent header and one with an empty value look the same to the caller.
    return {};
}

}  // namespace qv::web
