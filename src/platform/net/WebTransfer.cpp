#include "platform/net/WebTransfer.h"

#include "platform/device/Log.h"

namespace qv {
namespace {

constexpr long kMaxRedirects = 5;

// Query strings and user names may carry tokens, which never go to the log.
std::string AddressForLog(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t authority = url.find("://");
    if (authority == std::string_view::npos) return std::string(url);
    const std::size_t hostStart = authority + 3;
    const std::size_t at = url.substr(0, url.find('/', hostStart)).find('@', hostStart);
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, hostStart)).append(url.substr(at + 1));
}

}  // namespace

WebTransfer::WebTransfer(std::shared_ptr<WebRequest> request)
    : request_(std::move(request)), handle_(curl_easy_init()) {
    if (handle_) Configure();
}

WebTransfer::~WebTransfer() {
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

void WebTransfer::Configure() {
    const WebRequestOptions& options = request_->options_;
    curl_easy_setopt(handle_, CURLOPT_URL, request_->url_.c_str());
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_.data());
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_USERAGENT, "Quorvex/1.0");
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    // Refuses a declared length up front; OnBody bounds replies that declare none.
    curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    if (request_->method_ == WebRequest::Method::post) {
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_->postBody_.size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_->postBody_.c_str());
        // Without this, curl waits for a "100 Continue" that simple servers never send before posting a long form.
        headers_ = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
    }
}

std::size_t WebTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    return static_cast<WebTransfer*>(transfer)->AppendBody({data, size * count});
}

std::size_t WebTransfer::AppendBody(std::span<const char> data) {
    std::string& body = request_->body_;
    if (data.size() > request_->options_.maxBodyBytes - body.size()) {
        bodyTooLarge_ = true;
        return 0;  // anything short of the full count makes curl end the transfer
    }
    if (body.empty()) ReserveForContentLength();
    body.append(data.data(), data.size());
    return data.size();
}

void WebTransfer::ReserveForContentLength() {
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
        const bool success = status >= 200 && status < 300;
        request_->Finish(static_cast<int>(status), success ? std::string() : "HTTP " + std::to_string(status));
    } else {
        request_->Fail(FailureText(result));
    }
    if (!request_->error_.empty()) {
        Log::Warning("Web request to " + AddressForLog(request_->url_) + " failed: " + request_->error_);
    }
}

void WebTransfer::Cancel() {
    request_->Cancel();
}

std::string WebTransfer::FailureText(CURLcode result) const {
    if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        return "reply larger than " + std::to_string(request_->options_.maxBodyBytes) + " bytes";
    }
    if (errorText_[0] != '\0') return errorText_.data();
    return curl_easy_strerror(result);
}

}  // namespace qv
