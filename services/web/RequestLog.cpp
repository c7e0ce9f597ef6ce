/*
 * Formats one line per request, with time, peer, method, path, status and body size parted by
 * spaces, and writes it to output_.
 */
#include "web/RequestLog.h"

#include <array>
#include <chrono>
#include <ctime>

namespace qv::web {
namespace {

constexpr std::size_t kMaxPathShown = 128;

// Printable ASCII only, so a hostile path cannot forge log lines.
std::string Shown(std::string_view text) {
    std::string shown;
    // Spaces become '?' too, so a line still splits at its spaces: "/a b" is shown as "/a?b".
    for (const char c : text.substr(0, kMaxPathShown)) shown.push_back(c > ' ' && c < '\x7F' ? c : '?');
    return shown;
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 40> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &parts);
    // strftime stops at whole seconds, so the rest is appended: 1,234 ms since the epoch ends in
    // ".234Z".
    std::snprintf(text.data() + length, text.size() - length, ".%03lldZ", static_cast<long long>(milliseconds));
    return text.data();
}

}  // namespace

void RequestLog::Write(const HttpRequest& request, const HttpReply& response) {
    const std::string line = UtcNow() + ' ' + Shown(request.peer) + ' ' + Shown(request.method) + ' ' +
                             Shown(request.path) + ' ' + std::to_string(response.status) + ' ' +
                             std::to_string(response.body.size()) + '\n';
    // The line is complete before the lock is taken, so threads wait only for the write and their
    // lines do not mix.
    const std::scoped_lock lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), output_);
}

}  // namespace qv::web
