/*
 * Splits a multipart form body into named fields held in memory. Parse takes the boundary from the
 * content type, then walks from one delimiter to the next, reading each part's name through
 * PartName and Parameter. Any break in the format ends the parse with an error text and no result,
 * so callers never get half a form. Field then looks up the stored copies.
 */
#include "web/social/MultipartBody.h"

#include "web/HttpRequest.h"

namespace qv::web {
namespace {

constexpr std::size_t kMaxBoundaryBytes = 70;

// The value of `parameter` in a header such as `form-data; name="picture"` (quoted or not).
std::optional<std::string> Parameter(std::string_view header, std::string_view parameter) {
    std::size_t at = 0;
    // Starts at the first ";", which skips the leading "form-data" or media type. A parameter with
    // another name, such as "filename" when "name" is wanted, moves the search on to the next ";".
    while ((at = header.find(';', at)) != std::string_view::npos) {
        ++at;
        while (at < header.size() && header[at] == ' ') ++at;
        const std::size_t equals = header.find('=', at);
        if (equals == std::string_view::npos) return std::nullopt;
        if (!EqualsNoCase(header.substr(at, equals - at), parameter)) continue;
        std::string_view value = header.substr(equals + 1);
        if (value.starts_with('"')) {
            const std::size_t close = value.find('"', 1);
            if (close == std::string_view::npos) return std::nullopt;
            return std::string(value.substr(1, close - 1));
        }
        return std::string(value.substr(0, value.find(';')));
    }
    return std::nullopt;
}

// The part's field name from its Content-Disposition header.
std::optional<std::string> PartName(std::string_view headers) {
    while (!headers.empty()) {
        const std::size_t end = headers.find("\r\n");
        const std::string_view line = headers.substr(0, end);
        headers = end == std::string_view::npos ? std::string_view{} : headers.substr(end + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !EqualsNoCase(line.substr(0, colon), "content-disposition")) continue;
        return Parameter(line.substr(colon + 1), "name");
    }
    return std::nullopt;
}

}  // namespace

std::optional<MultipartBody> MultipartBody::Parse(std::string_view contentType, std::string_view body,
                                                  std::string& error) {
    const std::optional<std::string> boundary = Parameter(contentType, "boundary");
    if (!boundary || boundary->empty() || boundary->size() > kMaxBoundaryBytes) {
        error = "multipart body without a usable boundary";
        return std::nullopt;
    }
    const std::string delimiter = "--" + *boundary;
    // Text ahead of the first boundary is not accepted.
    if (!body.starts_with(delimiter)) {
        error = "multipart body does not start with its boundary";
        return std::nullopt;
    }
    MultipartBody parsed;
    std::string_view rest = body.substr(delimiter.size());
    // The line break before a delimiter belongs to the delimiter, so it does not end up in the
    // content.
    const std::string separator = "\r\n" + delimiter;
    // After a delimiter, a line break announces another part and "--" ends the body. With the
    // boundary "XYZ", "--XYZ" followed by a line break opens a part and "--XYZ--" closes the form.
    while (rest.starts_with("\r\n")) {
        rest.remove_prefix(2);
        const std::size_t headersEnd = rest.find("\r\n\r\n");
        const std::size_t contentEnd = rest.find(separator);
        if (headersEnd == std::string_view::npos || contentEnd == std::string_view::npos || contentEnd < headersEnd) {
            error = "multipart part is not closed";
            return std::nullopt;
        }
        // The two extra bytes keep the line break of the last header line.
        const std::optional<std::string> name = PartName(rest.substr(0, headersEnd + 2));
        if (!name || name->empty()) {
            error = "multipart part without a name";
            return std::nullopt;
        }
        // Tested before adding, so exactly kMaxParts parts are still accepted.
        if (parsed.parts_.size() == kMaxParts) {
            error = "too many multipart parts";
            return std::nullopt;
        }
        const std::string_view content = rest.substr(headersEnd + 4, contentEnd - headersEnd - 4);
        // emplace leaves the first value in place and reports the repeat, which refuses the whole
        // body.
        if (!parsed.parts_.emplace(*name, std::string(content)).second) {
            error = "a multipart field given twice";
            return std::nullopt;
        }
        rest = rest.substr(contentEnd + separator.size());
    }
    if (!rest.starts_with("--")) {
        error = "multipart body without its closing boundary";
        return std::nullopt;
    }
    return parsed;
}

// The view points into this object's own copy, so it must not outlive the object, though the
// request body may be gone.
std::optional<std::string_view> MultipartBody::Field(std::string_view name) const {
    const auto found = parts_.find(name);
    if (found == parts_.end()) return std::nullopt;
    return found->second;
}

}  // namespace qv::web
