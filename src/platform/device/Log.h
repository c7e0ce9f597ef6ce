#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

enum class LogLevel { debug, info, warning, error };

// The engine's log: plain lines on stderr. Tests install a sink to read them.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::error, message); }

    static void Write(LogLevel level, std::string_view message);
    // What happens to a line when no sink is installed: stderr, at or above the minimum level. A sink
    // that only watches the log forwards here.
    static void WriteDefault(LogLevel level, std::string_view message);
    static void SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
};

// Keeps every line written while it lives; restores the default sink after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text_; }
    bool Contains(std::string_view fragment) const { return text_.find(fragment) != std::string::npos; }

private:
    std::string text_;
};

}  // namespace qv
