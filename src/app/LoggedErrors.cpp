/*
 * Sits in the log's path while it lives, keeping early error texts and counting all errors before
 * passing every message on.
 */
#include "app/LoggedErrors.h"

#include "platform/device/Log.h"

namespace qv {

LoggedErrors::LoggedErrors() {
    Log::SetSink([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::error) {
            if (count_ < kKept) kept_.emplace_back(message);
            ++count_;
        }
        Log::WriteDefault(level, message);
    });
}

LoggedErrors::~LoggedErrors() { Log::SetSink({}); }

}  // namespace qv
