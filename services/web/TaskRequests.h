#pragma once

#include <chrono>
#include <functional>

#include "web/HttpReply.h"
#include "web/HttpRequest.h"

#include "web/DailyTasks.h"
#include "web/ServiceSettings.h"

namespace qv::web {

// The day's mission and challenge, each asked for with its table name alone.
class TaskRequests {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    TaskRequests(const ServiceSettings& settings, const DailyTasks& tasks, Clock clock);

    void Mission(const HttpRequest& request, HttpReply& response) const;
    void Challenge(const HttpRequest& request, HttpReply& response) const;

private:
    // The day's text when the form names `table`; a refusal otherwise.
    void Answer(const HttpRequest& request, HttpReply& response, const std::string& table,
                std::string_view (DailyTasks::*taskOn)(std::chrono::sys_days) const) const;

    const ServiceSettings& settings_;
    const DailyTasks& tasks_;
    const Clock clock_;
};

}  // namespace qv::web
