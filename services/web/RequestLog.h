#pragma once

#include <cstdio>
#include <mutex>

#include "web/HttpReply.h"
#include "web/HttpRequest.h"

namespace qv::web {

// One line per answered request: UTC time, peer, method, path (never the query, which can hold a position,
// nor the body), status and reply size.
class RequestLog {
public:
    explicit RequestLog(std::FILE* output) : output_(output) {}

    void Write(const HttpRequest& request, const HttpReply& response);

private:
    std::FILE* output_;
    std::mutex mutex_;
};

}  // namespace qv::web
