/*
 * Runs HTTP exchanges on one curl multi handle, driven entirely by Poll. Get, Post and PostBody
 * only queue a request and return it; each Poll drops aborted requests, starts queued ones while
 * slots are free, moves the transfers on and completes those that ended. Nothing here locks, so
 * calls on one object must not overlap.
 */
#include "platform/net/WebRequests.h"

#include "platform/device/Log.h"
#include "platform/net/WebTransfer.h"

#include <algorithm>

namespace qv {

// At least 1, because with 0 StartQueued would never take a request off the queue.
WebRequests::WebRequests(std::size_t maxConcurrent) : maxConcurrent_(std::max<std::size_t>(maxConcurrent, 1)) {}

CURLM* WebRequests::Multi() {
    if (curlStarted_) return multi_;
    // Set before the attempt, so a failed start is logged once and later calls return null without
    // trying again.
    curlStarted_ = true;
    multi_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi_) Log::Error("Web requests are unavailable: curl failed to initialise");
    return multi_;
}

WebRequests::~WebRequests() {
    // Holders may keep their requests longer than this object lives, so unfinished ones are
    // cancelled. Handles leave the multi handle before it is cleaned up.
    for (const std::unique_ptr<WebTransfer>& transfer : active_) {
        curl_multi_remove_handle(multi_, transfer->Handle());
        transfer->Cancel();
    }
    active_.clear();
    for (const std::shared_ptr<WebRequest>& request : queued_) request->Cancel();
    if (!curlStarted_) return;
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<WebRequest> WebRequests::Get(std::string url, const WebRequestOptions& options) {
    // make_shared cannot reach the private constructor; this class can, as a friend.
    return Enqueue(std::shared_ptr<WebRequest>(new WebRequest(WebRequest::Method::get, std::move(url), {}, options)));
}

std::shared_ptr<WebRequest> WebRequests::Post(std::string url, const WebForm& form, const WebRequestOptions& options) {
    return Enqueue(
        std::shared_ptr<WebRequest>(new WebRequest(WebRequest::Method::post, std::move(url), form.Encoded(), options)));
}

std::shared_ptr<WebRequest> WebRequests::PostBody(std::string url, std::string body, std::string_view contentType,
                                                  WebRequestOptions options) {
    // `options` is a copy, so the caller's headers stay unchanged.
    options.headers.push_back("Content-Type: " + std::string(contentType));
    return Enqueue(std::shared_ptr<WebRequest>(
        new WebRequest(WebRequest::Method::post, std::move(url), std::move(body), options)));
}

std::shared_ptr<WebRequest> WebRequests::Enqueue(std::shared_ptr<WebRequest> request) {
    queued_.push_back(request);
    return request;
}

void WebRequests::Poll() {
    // Dropping first frees slots that StartQueued can fill in the same Poll.
    DropAborted();
    StartQueued();
    if (active_.empty()) return;
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(multi_, &running); code != CURLM_OK) {
        Log::Error(std::string("Web requests: ") + curl_multi_strerror(code));
    }
    CollectFinished();
}

void WebRequests::DropAborted() {
    std::erase_if(queued_, [](const std::shared_ptr<WebRequest>& request) { return request->aborted_; });
    std::erase_if(active_, [this](const std::unique_ptr<WebTransfer>& transfer) {
        if (!transfer->Request().aborted_) return false;
        // The handle must leave the multi handle before erase_if destroys its transfer.
        curl_multi_remove_handle(multi_, transfer->Handle());
        return true;
    });
}

void WebRequests::StartQueued() {
    if (queued_.empty()) return;
    CURLM* const multi = Multi();
    while (!queued_.empty() && active_.size() < maxConcurrent_) {
        auto transfer = std::make_unique<WebTransfer>(std::move(queued_.front()));
        queued_.pop_front();
        if (!multi || !transfer->Handle() || curl_multi_add_handle(multi_, transfer->Handle()) != CURLM_OK) {
            // A request that cannot start ends here without taking a slot, so when curl is
            // unavailable the whole queue is failed instead of waiting.
            transfer->Complete(CURLE_FAILED_INIT);
            continue;
        }
        active_.push_back(std::move(transfer));
    }
}

void WebRequests::CollectFinished() {
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out first, because curl_multi_remove_handle invalidates what `message` points to.
        CURL* const handle = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto finished = std::find_if(active_.begin(), active_.end(),
                                           [handle](const auto& transfer) { return transfer->Handle() == handle; });
        curl_multi_remove_handle(multi_, handle);
        if (finished == active_.end()) continue;
        (*finished)->Complete(result);
        // The freed slot is filled at the next Poll, as StartQueued has already run in this one.
        active_.erase(finished);
    }
}

}  // namespace qv
