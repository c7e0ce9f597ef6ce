#pragma once

#include <httplib.h>

#include <cstdio>
#include <mutex>

namespace qv::web {

// One line per answered request: UTC time, peer, method, path (never the query, which can hold a position,
// nor the body), status and reply size.
class RequestLog {
public:
    explicit RequestLog(std::FILE* output) : output_(output) {}

    void Write(const httplib::Request& request, const httplib::Response& response);

private:
    std::FILE* output_;
    std::mutex mutex_;
};

}  // namespace qv::web
