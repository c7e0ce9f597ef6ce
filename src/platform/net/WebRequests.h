#pragma once

#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class WebTransfer;

// Runs web requests on curl's multi interface. Poll once per frame on the main thread: it never blocks and
// starts no threads. Requests beyond the concurrency cap wait in order. Destroying the manager ends every
// unfinished request with the error "Cancelled". curl is initialised as the first request starts, so a game
// that makes none (or not yet, on its first frame) never waits for it.
class WebRequests {
public:
    static constexpr std::size_t kDefaultMaxConcurrent = 8;

    explicit WebRequests(std::size_t maxConcurrent = kDefaultMaxConcurrent);
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    std::shared_ptr<WebRequest> Get(std::string url, const WebRequestOptions& options = {});
    // Posts the form's fields URL-encoded, as application/x-www-form-urlencoded.
    std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form, const WebRequestOptions& options = {});
    // Posts body as it stands, under the given content type (a file upload).
    std::shared_ptr<WebRequest> PostBody(std::string url, std::string body, std::string_view contentType,
                                         WebRequestOptions options = {});

    void Poll();
    // Requests waiting or in transfer.
    std::size_t InFlight() const { return queued_.size() + active_.size(); }

private:
    std::shared_ptr<WebRequest> Enqueue(std::shared_ptr<WebRequest> request);
    void DropAborted();
    void StartQueued();
    void CollectFinished();
    // curl's multi handle, initialised on first use; nullptr (logged once) when curl cannot start.
    CURLM* Multi();

    const std::size_t maxConcurrent_;
    bool curlStarted_ = false;
    CURLM* multi_ = nullptr;
    std::deque<std::shared_ptr<WebRequest>> queued_;
    std::vector<std::unique_ptr<WebTransfer>> active_;
};

}  // namespace qv
