#pragma once

#include "platform/image/ImageCodec.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qv {

struct WebRequestOptions {
    // A reply body above this is aborted and reported as an error.
    std::size_t maxBodyBytes = 4u << 20;
    std::chrono::milliseconds connectTimeout{10'000};
    // From the start of the transfer to the last byte of the reply.
    std::chrono::milliseconds totalTimeout{60'000};
    // A reply slower than this for lowSpeedTime is abandoned, so a server that drips bytes cannot hold a request
    // open until the total timeout.
    long lowSpeedBytesPerSecond = 32;
    std::chrono::seconds lowSpeedTime{10};
    // Extra request header lines ("Authorization: Bearer ..."); never logged.
    std::vector<std::string> headers;
};

// One HTTP exchange, started by WebRequests and filled in by its Poll. Holders wait on IsDone.
class WebRequest {
public:
    const std::string& Url() const { return url_; }

    bool IsDone() const { return done_; }
    // Empty when the exchange succeeded; a status outside 2xx is an error such as "HTTP 404".
    const std::string& Error() const { return error_; }
    // The HTTP status of the reply, 0 when none arrived.
    int Status() const { return status_; }
    // The reply body; empty after a transport failure or an abort.
    const std::string& Text() const { return body_; }
    std::span<const std::uint8_t> Bytes() const;
    DecodedImage DecodeImage(const ImageLimits& limits = {}) const;

    // Ends the exchange at once with the error "Aborted"; the transfer is dropped at the next Poll.
    void Abort();

private:
    friend class WebRequests;
    friend class WebTransfer;

    enum class Method { get, post };

    WebRequest(Method method, std::string url, std::string postBody, const WebRequestOptions& options);

    void Finish(int status, std::string error);
    void Fail(std::string error);
    void Cancel();

    const Method method_;
    const std::string url_;
    const std::string postBody_;
    const WebRequestOptions options_;
    bool done_ = false;
    bool aborted_ = false;
    int status_ = 0;
    std::string error_;
    std::string body_;
};

}  // namespace qv
