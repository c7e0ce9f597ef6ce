#pragma once

#include <memory>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"

namespace qv {

class WebRequests;

// The requests of one owner (a page, a dialog, a loader) to the web service and to avatar and geocoder
// addresses. They advance only while the owner's routines wait on them, so a destroyed owner drops them.
class ServiceClient {
public:
    // Web replies are small plain texts; an avatar is a small picture.
    static constexpr std::size_t kMaxReplyBytes = 64u << 10;
    static constexpr std::size_t kMaxImageBytes = 1u << 20;

    ServiceClient();
    ~ServiceClient();
    ServiceClient(const ServiceClient&) = delete;
    ServiceClient& operator=(const ServiceClient&) = delete;

    std::shared_ptr<WebRequest> Post(const std::string& url, const WebForm& form);
    std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t maxBodyBytes = kMaxReplyBytes);

    // The wait of every service request: checks every requestTime seconds until maxTime has been spent,
    // then every frame with no limit. The request is never aborted. The awaiting routine keeps the request.
    Routine WaitReply(const WebRequest& request, float requestTime, float maxTime);
    // Checks every step seconds, with no limit.
    Routine WaitPolled(const WebRequest& request, float step);

    // The reply body, or empty text when the exchange failed: a failure reads as an empty reply.
    static std::string ReplyText(const WebRequest& request);

private:
    bool Finished(const WebRequest& request);

    std::unique_ptr<WebRequests> requests_;
};

}  // namespace qv
