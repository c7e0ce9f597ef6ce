/*
 * Carries one web request through one curl easy handle. The constructor sets every option, then
 * curl calls OnHeader for each header line and OnBody for each chunk while the transfer runs. Both
 * callbacks reach the object through a raw pointer, and either can end the transfer by returning a
 * short count, leaving a flag that says why. Complete turns curl's result, the HTTP status and
 * those flags into the request's final state and logs a failure.
 */
#include "platform/net/WebTransfer.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/device/Log.h"

namespace qv {
namespace {

constexpr long kMaxRedirects = 5;

// Query strings and user names may carry tokens, which never go to the log.
std::string AddressForLog(std::string_view url) {
    // The query and fragment go first, so that an '@' or '/' inside them cannot mislead the
    // searches below.
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t authority = url.find("://");
    if (authority == std::string_view::npos) return std::string(url);
    const std::size_t hostStart = authority + 3;
    // Only an '@' before the first '/' after the scheme ends a user name; one in the path stays.
    // After the scheme, "bob:pw@host/a?k=1" is logged as "host/a".
    const std::size_t at = url.substr(0, url.find('/', hostStart)).find('@', hostStart);
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, hostStart)).append(url.substr(at + 1));
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks has no first character to keep, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Only text is folded to lower case, so prefix must be given in lower case already.
bool StartsWithCaseless(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

// Takes the lengths of one Content-Length field (a number, or a list of them as a proxy may merge) into declared;
// false when one is malformed or differs from a length already declared.
bool TakeDeclaredLengths(std::string_view value, std::optional<std::uint64_t>& declared) {
    // Takes one item per round: "42, 42" declares 42 and succeeds, "42, 43" fails on the second
    // item, and "42," fails on the empty item after the comma.
    while (true) {
        const std::size_t comma = value.find(',');
        const std::string_view item = Trimmed(value.substr(0, comma));
        std::uint64_t length = 0;
        // from_chars skips no blanks and takes no sign for an unsigned type, hence the trimming
        // first. It stops quietly at the first non-digit, so "42x" is caught only by comparing
        // end, while a number too big for 64 bits sets error.
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), length);
        if (item.empty() || error != std::errc() || end != item.data() + item.size()) return false;
        if (declared && *declared != length) return false;
        declared = length;
        if (comma == std::string_view::npos) return true;
        value.remove_prefix(comma + 1);
    }
}

}  // namespace

WebTransfer::WebTransfer(std::shared_ptr<WebRequest> request)
    : request_(std::move(request)), handle_(curl_easy_init()) {
    if (handle_) Configure();
}

WebTransfer::~WebTransfer() {
    // curl keeps a pointer to the header list rather than a copy, so the handle goes before the
    // list. A handle added to a multi handle must be taken out of it before this runs.
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

// curl copies the URL and the other option strings, but holds plain pointers to the error buffer,
// the post body, the header list and this object. They must keep their addresses until the handle
// is cleaned up, and the post body must not change meanwhile.
void WebTransfer::Configure() {
    const WebRequestOptions& options = request_->options_;
    curl_easy_setopt(handle_, CURLOPT_URL, request_->url_.c_str());
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_.data());
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_USERAGENT, "Quorvex/1.0");
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, so a reply cannot send the transfer on to a local
    // file.
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    // curl_easy_setopt is variadic and reads a long here, so the duration's count needs the cast.
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.lowSpeedTime.count()));
    // Refuses a declared length up front; OnBody bounds replies that declare none.
    curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    if (request_->method_ == WebRequest::Method::post) {
        // With the size given, curl does not measure the body with strlen, and a body holding zero
        // bytes is sent whole.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_->postBody_.size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_->postBody_.c_str());
        // Without this, curl waits for a "100 Continue" that simple servers never send before posting a long form.
        headers_ = curl_slist_append(headers_, "Expect:");
    }
    for (const std::string& header : options.headers) headers_ = curl_slist_append(headers_, header.c_str());
    if (headers_ != nullptr) curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

std::size_t WebTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    return static_cast<WebTransfer*>(transfer)->AppendBody({data, size * count});
}

std::size_t WebTransfer::AppendBody(std::span<const char> data) {
    std::string& body = request_->body_;
    // The subtraction cannot wrap, since this check keeps the body within the bound. With a bound
    // of 100 and 90 bytes held, a chunk of 10 fits and one of 11 is refused.
    if (data.size() > request_->options_.maxBodyBytes - body.size()) {
        bodyTooLarge_ = true;
        return 0;  // anything short of the full count makes curl end the transfer
    }
    if (body.empty()) ReserveForContentLength();
    body.append(data.data(), data.size());
    return data.size();
}

std::size_t WebTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* transfer) {
    // A header line includes its line end, so its size is above 0 and returning 0 tells curl to
    // stop.
    return static_cast<WebTransfer*>(transfer)->ReadHeader({data, size * count}) ? size * count : 0;
}

bool WebTransfer::ReadHeader(std::string_view line) {
    constexpr std::string_view kLengthField = "content-length:";
    if (line.starts_with("HTTP/")) declaredLength_.reset();  // a redirect or an interim reply ended; a new one begins
    if (!StartsWithCaseless(line, kLengthField)) return true;
    // Two lengths that differ leave the body's end to whoever guesses: the mark of a smuggled reply.
    lengthConflicts_ = !TakeDeclaredLengths(line.substr(kLengthField.size()), declaredLength_);
    return !lengthConflicts_;
}

void WebTransfer::ReserveForContentLength() {
    // Stays at or returns to -1 when the reply declares no length; the body then grows as chunks
    // arrive.
    curl_off_t length = -1;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0 && static_cast<std::size_t>(length) <= request_->options_.maxBodyBytes) {
        request_->body_.reserve(static_cast<std::size_t>(length));
    }
}

void WebTransfer::Complete(CURLcode result) {
    if (request_->done_) return;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        // curl reports CURLE_OK for any complete HTTP exchange, so a 404 comes this way too and
        // finishes with status 404 and the text "HTTP 404".
        const bool success = status >= 200 && status < 300;
        request_->Finish(static_cast<int>(status), success ? std::string() : "HTTP " + std::to_string(status));
    } else {
        request_->Fail(FailureText(result));
    }
    if (!request_->error_.empty()) {
        Log::Warning("Web request to " + AddressForLog(request_->url_) + " failed: " + request_->error_);
    }
}

void WebTransfer::Cancel() { request_->Cancel(); }

std::string WebTransfer::FailureText(CURLcode result) const {
    // When a callback stops the transfer, curl knows only of a write error, so the flags the
    // callbacks set are asked before curl's own text.
    if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        return "reply larger than " + std::to_string(request_->options_.maxBodyBytes) + " bytes";
    }
    if (lengthConflicts_) return "reply with conflicting or malformed Content-Length headers";
    // The buffer starts zeroed and stays empty when curl has no detail to add; the general text
    // for the code serves then.
    if (errorText_[0] != '\0') return errorText_.data();
    return curl_easy_strerror(result);
}

}  // namespace qv
