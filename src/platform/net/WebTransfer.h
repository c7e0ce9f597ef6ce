#pragma once

#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// The curl easy handle that carries one WebRequest, and the bounds it enforces on the reply.
class WebTransfer {
public:
    explicit WebTransfer(std::shared_ptr<WebRequest> request);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Null when curl could not make a handle.
    CURL* Handle() const { return handle_; }
    const WebRequest& Request() const { return *request_; }

    // Fills in the request from curl's result, unless it was already ended (aborted or cancelled).
    void Complete(CURLcode result);
    void Cancel();

private:
    void Configure();
    std::size_t AppendBody(std::span<const char> data);
    // False for a Content-Length at odds with one the same reply already declared.
    bool ReadHeader(std::string_view line);
    void ReserveForContentLength();
    std::string FailureText(CURLcode result) const;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* transfer);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* transfer);

    std::shared_ptr<WebRequest> request_;
    CURL* handle_;
    curl_slist* headers_ = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    bool bodyTooLarge_ = false;
    std::optional<std::uint64_t> declaredLength_;  // of the reply whose headers are arriving
    bool lengthConflicts_ = false;
};

}  // namespace qv
