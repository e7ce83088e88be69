/*
 * Writes analytics events as JSON lines to a local file and answers configuration lookups from a
 * map loaded from disk. Initialize has to come first, because Accept refuses events until then. An
 * accepted event takes the next sequence number, is serialised by ToLine and goes to Append, which
 * lets RotateBefore move a full file aside before it writes. Lookups read only m_Remote, which
 * ReloadRemoteConfig rebuilds as a whole.
 */
#include "analytics/DesktopAnalyticsService.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace arena {

namespace {

using Json = nlohmann::ordered_json;

// A configuration of a few switches; anything far larger is not one.
constexpr std::uintmax_t kMaxRemoteConfigBytes = 1 << 20;

// Event ids come from game data and may hold broken UTF-8; the line must still be written.
std::string ToLine(const Json& json) {
    // Indent -1 keeps the object on one line, which the line-per-event format depends on. The
    // replace handler swaps invalid bytes for U+FFFD, where the default one would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

const char* GAProgressionStatusName(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start:
            return "Start";
        case GAProgressionStatus::Complete:
            return "Complete";
        case GAProgressionStatus::Fail:
            return "Fail";
        case GAProgressionStatus::Undefined:
            break;
    }
    return "Undefined";
}

DesktopAnalyticsService::DesktopAnalyticsService(std::filesystem::path dataDirectory, std::uintmax_t maxEventsBytes)
    : m_Directory(std::move(dataDirectory)), m_MaxEventsBytes(maxEventsBytes) {}

void DesktopAnalyticsService::Initialize() {
    if (m_Initialized) {
        return;
    }
    // Set before the load, so a missing or broken configuration file still leaves the service
    // accepting events.
    m_Initialized = true;
    ReloadRemoteConfig();
}

void DesktopAnalyticsService::ReloadRemoteConfig() {
    // Cleared first, so an early return below leaves no remote values instead of stale ones from
    // the previous load.
    m_Remote.clear();
    const std::filesystem::path path = RemoteConfigPath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxRemoteConfigBytes) {
        platform::Log::Warning("Remote config '{0}' can not be read or is too large; using the defaults.",
                               path.string());
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        platform::Log::Warning("Remote config '{0}' is not a JSON object; using the defaults.", path.string());
        return;
    }
    for (const auto& [key, value] : root.items()) {
        // One bad entry does not spoil the rest: a value such as 1 or true is skipped and the
        // other keys still load.
        if (value.is_string()) {
            m_Remote[key] = value.get<std::string>();
        } else {
            platform::Log::Warning("Remote config '{0}': value of '{1}' must be a string, not {2}; ignored.",
                                   path.string(), key, value.type_name());
        }
    }
}

bool DesktopAnalyticsService::Accept(const std::string& what) {
    if (!m_Initialized) {
        // The service drops what arrives before it is started, as the real one does.
        platform::Log::Warning("Analytics not initialized; event dropped: {0}", what);
        return false;
    }
    return true;
}

void DesktopAnalyticsService::NewProgressionEvent(GAProgressionStatus status,
                                                  const std::vector<std::string>& progression, int score) {
    // front() on an empty vector is undefined, so an empty progression is passed on as an empty
    // string.
    if (!Accept(progression.empty() ? std::string() : progression.front())) {
        return;
    }
    Json json;
    // The number is taken before the write, so a failed write leaves a gap: if 5 is lost, the next
    // line carries 6. It restarts at 1 with each service object, while the file is appended to
    // across runs.
    json["seq"] = ++m_Sequence;
    json["category"] = "progression";
    json["status"] = GAProgressionStatusName(status);
    json["progression"] = progression;
    json["score"] = score;
    Append(ToLine(json));
}

void DesktopAnalyticsService::NewDesignEvent(const std::string& eventId) {
    if (!Accept(eventId)) {
        return;
    }
    Json json;
    json["seq"] = ++m_Sequence;
    json["category"] = "design";
    json["eventId"] = eventId;
    Append(ToLine(json));
}

void DesktopAnalyticsService::NewDesignEvent(const std::string& eventId, float value) {
    if (!Accept(eventId)) {
        return;
    }
    Json json;
    json["seq"] = ++m_Sequence;
    json["category"] = "design";
    json["eventId"] = eventId;
    // JSON has no NaN or infinity; the library writes either as null.
    json["value"] = value;
    Append(ToLine(json));
}

std::string DesktopAnalyticsService::GetRemoteConfigsValueAsString(const std::string& key,
                                                                   const std::string& defaultValue) {
    const auto it = m_Remote.find(key);
    return it != m_Remote.end() ? it->second : defaultValue;
}

void DesktopAnalyticsService::RotateBefore(std::size_t lineBytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(EventsPath(), ec);
    // An error here includes the file not existing yet. An empty file is not rotated, so a line
    // longer than the limit still gets written. With a limit of 100 and 90 bytes on disk, a
    // 10-byte line stays in this file and an 11-byte line rotates it.
    if (ec || size == 0 || size + lineBytes <= m_MaxEventsBytes) {
        return;
    }
    // Renaming replaces an existing rotated file, which is how the oldest events are dropped.
    std::filesystem::rename(EventsPath(), RotatedEventsPath(), ec);
    if (ec) {
        // Appending goes on; the file keeps growing until the rename works.
        platform::Log::Warning("Analytics events file '{0}' can not be rotated: {1}.", EventsPath().string(),
                               ec.message());
        return;
    }
    platform::Log::Info("Analytics events file '{0}' reached {1} bytes; the older events are in '{2}'.",
                        EventsPath().string(), size, RotatedEventsPath().string());
}

void DesktopAnalyticsService::Append(const std::string& line) {
    std::error_code ec;
    // The error is not checked here: without the folder, the open below fails and is reported
    // there.
    std::filesystem::create_directories(m_Directory, ec);
    // The extra byte is the newline written after the line.
    RotateBefore(line.size() + 1);
    // Binary mode keeps the newline a single byte on Windows too, so the size computed for
    // rotation matches the file.
    std::ofstream out(EventsPath(), std::ios::app | std::ios::binary);
    if (out) {
        out << line << '\n';
        // Flushing pushes the buffer out now, so a write error shows in the stream state before
        // the check below and the line is not counted.
        out.flush();
    }
    if (!out) {
        // Once per run of failures: a full disk would otherwise log every event.
        if (!m_WriteFailing) {
            platform::Log::Warning("Analytics events can not be written to '{0}'.", EventsPath().string());
        }
        m_WriteFailing = true;
        return;
    }
    // A success ends the run of failures, so the next failure is logged again.
    m_WriteFailing = false;
    ++m_Written;
}

}  // namespace arena
