/*
 * Sends each log line either to an installed sink or to stderr. Write tries the sink first, and
 * only the stderr path applies the minimum level, so a sink also gets debug lines. LogCapture
 * collects lines by being that sink while it lives.
 */
#include "platform/device/Log.h"

#include <cstdio>

namespace qv {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::debug:
            return "debug";
        case LogLevel::info:
            return "info";
        case LogLevel::warning:
            return "warning";
        case LogLevel::error:
            return "error";
    }
    return "?";
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::info;
    return level;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    WriteDefault(level, message);
}

void Log::WriteDefault(LogLevel level, std::string_view message) {
    if (level < MinimumLevel()) return;
    // The view need not end in a null byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

LogCapture::LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view message) {
        text_ += LevelName(level);
        text_ += ": ";
        text_ += message;
        text_ += '\n';
    });
}

// An empty sink tests false in Write, which then falls back to WriteDefault.
LogCapture::~LogCapture() { Log::SetSink({}); }

}  // namespace qv
