/*
 * Drops entries below a minimum level and passes the rest to the installed sink, or prints them to
 * standard error when none is set. The sink and the level sit in one process-wide state.
 * LogCapture swaps both in its constructor and restores them in its destructor, so nested captures
 * must end in reverse order of creation.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

struct LogState {
    Log::Sink sink;
    LogLevel minLevel = LogLevel::Info;
};

// Built on first use, so logging also works during static initialization of other files.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARNING";
        case LogLevel::Error:
            return "ERROR";
        case LogLevel::Fatal:
            return "FATAL";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (level < state.minLevel) {
        return;
    }
    if (state.sink) {
        state.sink(LogEntry{level, std::string(text)});
        return;
    }
    // The view need not end in a null byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetMinLevel(LogLevel level) {
    State().minLevel = level;
}

LogLevel Log::MinLevel() {
    return State().minLevel;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() : m_PreviousLevel(Log::MinLevel()) {
    // Lowered to Debug so that no entry is filtered out before it reaches the capture.
    Log::SetMinLevel(LogLevel::Debug);
    m_Previous = Log::SetSink([this](const LogEntry& entry) { m_Entries.push_back(entry); });
}

LogCapture::~LogCapture() {
    // An empty previous sink brings back standard error.
    Log::SetSink(std::move(m_Previous));
    Log::SetMinLevel(m_PreviousLevel);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const LogEntry& e) { return e.Level == level && e.Text == text; });
}

bool LogCapture::ContainsText(std::string_view text) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const LogEntry& e) { return e.Text.find(text) != std::string::npos; });
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [&](const LogEntry& e) { return e.Text == text; }));
}

}  // namespace platform
