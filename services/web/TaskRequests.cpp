/*
 * Answers the two daily task requests through one shared path that differs in the expected table
 * name and the DailyTasks method to call. The form is read, its table checked, and the text for
 * the current UTC day sent back.
 */
#include "web/TaskRequests.h"

#include "web/FormReader.h"
#include "web/ServiceReply.h"

namespace qv::web {
namespace {

constexpr std::size_t kMaxTableBytes = 32;

}  // namespace

TaskRequests::TaskRequests(const ServiceSettings& settings, const DailyTasks& tasks, Clock clock)
    : settings_(settings), tasks_(tasks), clock_(std::move(clock)) {}

void TaskRequests::Mission(const HttpRequest& request, HttpReply& response) const {
    Answer(request, response, settings_.missionsTable, &DailyTasks::MissionOn);
}

void TaskRequests::Challenge(const HttpRequest& request, HttpReply& response) const {
    Answer(request, response, settings_.challengeTable, &DailyTasks::ChallengeOn);
}

void TaskRequests::Answer(const HttpRequest& request, HttpReply& response, const std::string& table,
                          std::string_view (DailyTasks::*taskOn)(std::chrono::sys_days) const) const {
    const std::optional<FormBody> form = ServiceReply::FormOf(request, response);
    // FormOf was handed the response, so there is nothing left to add here when it yields no form.
    if (!form) return;
    FormReader reader(*form);
    const std::string asked = reader.Token("table", kMaxTableBytes);
    if (!reader.Ok()) return ServiceReply::Refuse(response, 400, reader.Error());
    if (asked != table) return ServiceReply::Refuse(response, 400, "table is not this task's table");
    // The clock is read per request, so the text changes at midnight UTC without a restart.
    ServiceReply::Text(response, (tasks_.*taskOn)(DailyTasks::UtcDay(clock_())));
}

}  // namespace qv::web
