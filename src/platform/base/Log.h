#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Format.h"

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel Level;
    std::string Text;
};

// The one logger. Texts are the game's own (some are Chinese); arguments use the game's format strings.
// Output goes to standard error unless a sink is installed (tests capture through LogCapture).
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view text);

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Fatal(std::string_view text) { Write(LogLevel::Fatal, text); }

    template <typename A, typename... Rest>
    static void Debug(std::string_view format, const A& a, const Rest&... rest) {
        Write(LogLevel::Debug, Format(format, a, rest...));
    }
    template <typename A, typename... Rest>
    static void Info(std::string_view format, const A& a, const Rest&... rest) {
        Write(LogLevel::Info, Format(format, a, rest...));
    }
    template <typename A, typename... Rest>
    static void Warning(std::string_view format, const A& a, const Rest&... rest) {
        Write(LogLevel::Warning, Format(format, a, rest...));
    }
    template <typename A, typename... Rest>
    static void Error(std::string_view format, const A& a, const Rest&... rest) {
        Write(LogLevel::Error, Format(format, a, rest...));
    }
    template <typename A, typename... Rest>
    static void Fatal(std::string_view format, const A& a, const Rest&... rest) {
        Write(LogLevel::Fatal, Format(format, a, rest...));
    }

    // Entries below this level are dropped before they reach any sink.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    // Installs a sink and returns the previous one (an empty sink means standard error).
    static Sink SetSink(Sink sink);
};

// Records every entry while alive (and still forwards nothing to standard error). For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_Entries; }
    bool Contains(LogLevel level, std::string_view text) const;
    bool ContainsText(std::string_view text) const;
    // Counts entries whose text equals text exactly.
    int Count(std::string_view text) const;
    void Clear() { m_Entries.clear(); }

private:
    std::vector<LogEntry> m_Entries;
    Log::Sink m_Previous;
    LogLevel m_PreviousLevel;
};

}  // namespace platform
