/*
 * Keeps the state of one HTTP exchange and the ways it can end. Every ending runs through Finish,
 * which sets done_ together with the status and error that holders read afterwards.
 */
#include "platform/net/WebRequest.h"

namespace qv {

WebRequest::WebRequest(Method method, std::string url, std::string postBody, const WebRequestOptions& options)
    : method_(method), url_(std::move(url)), postBody_(std::move(postBody)), options_(options) {}

std::span<const std::uint8_t> WebRequest::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

DecodedImage WebRequest::DecodeImage(const ImageLimits& limits) const {
    if (!done_) return {.error = "the request has not finished"};
    if (!error_.empty()) return {.error = "the request failed: " + error_};
    return ImageCodec::Decode(Bytes(), limits);
}

void WebRequest::Abort() {
    if (done_) return;
    aborted_ = true;
    Fail("Aborted");
}

void WebRequest::Cancel() {
    if (!done_) Fail("Cancelled");
}

void WebRequest::Finish(int status, std::string error) {
    done_ = true;
    status_ = status;
    error_ = std::move(error);
}

// Drops a partly received body, so Text is empty after a failure, and reports status 0 even if a
// reply had begun.
void WebRequest::Fail(std::string error) {
    body_ = std::string();
    Finish(0, std::move(error));
}

}  // namespace qv
