/*
 * Sends requests through an owned WebRequests and lets coroutines wait for them. Finished polls
 * before it looks at a request, so the waiting loops are also what drives the exchange forward.
 */
#include "online/ServiceClient.h"

#include "platform/net/WebRequests.h"

namespace qv {

ServiceClient::ServiceClient() : requests_(std::make_unique<WebRequests>()) {}
// Defined here because the unique_ptr needs the complete WebRequests type, which the header only
// declares.
ServiceClient::~ServiceClient() = default;

std::shared_ptr<WebRequest> ServiceClient::Post(const std::string& url, const WebForm& form) {
    WebRequestOptions options;
    options.maxBodyBytes = kMaxReplyBytes;
    std::shared_ptr<WebRequest> request = requests_->Post(url, form, options);
    requests_->Poll();
    return request;
}

std::shared_ptr<WebRequest> ServiceClient::Get(const std::string& url, std::size_t maxBodyBytes) {
    WebRequestOptions options;
    options.maxBodyBytes = maxBodyBytes;
    std::shared_ptr<WebRequest> request = requests_->Get(url, options);
    requests_->Poll();
    return request;
}

bool ServiceClient::Finished(const WebRequest& request) {
    requests_->Poll();
    return request.IsDone();
}

Routine ServiceClient::WaitReply(const WebRequest& request, float requestTime, float maxTime) {
    float elapsed = 0;
    while (!Finished(request) && elapsed < maxTime) {
        // Counts the intervals asked for, not measured time: with 0.1 and 10 this makes about 100
        // checks before the per-frame wait takes over.
        elapsed += requestTime;
        co_await WaitForSeconds(requestTime);
    }
    // The lambda keeps only the address, so the caller's request must live until the wait ends.
    const WebRequest* const waited = &request;
    co_await WaitUntil([this, waited] { return Finished(*waited); });
}

Routine ServiceClient::WaitPolled(const WebRequest& request, float step) {
    while (!Finished(request)) co_await WaitForSeconds(step);
}

std::string ServiceClient::ReplyText(const WebRequest& request) {
    return request.Error().empty() ? request.Text() : std::string();
}

}  // namespace qv
