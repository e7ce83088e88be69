#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "analytics/IAnalyticsService.h"

namespace arena {

// The analytics service on a desktop: every progression and design event becomes one JSON line appended to a file
// in the user's data folder, and the remote configuration is read from a JSON object file beside it.
// Nothing here throws; a file that cannot be read or written is logged and the game goes on.
class DesktopAnalyticsService final : public IAnalyticsService {
public:
    static constexpr const char* EventsFileName = "analytics.jsonl";
    static constexpr const char* RemoteConfigFileName = "remote_config.json";
    // The events file is rotated once it would pass this size: it becomes "<file>.1" (the one before that goes)
    // and a new file starts, so a long-lived install keeps at most twice this. [Units: bytes]
    static constexpr std::uintmax_t DefaultMaxEventsBytes = 8u << 20;

    explicit DesktopAnalyticsService(std::filesystem::path dataDirectory,
                                     std::uintmax_t maxEventsBytes = DefaultMaxEventsBytes);

    std::filesystem::path EventsPath() const { return m_Directory / EventsFileName; }
    std::filesystem::path RotatedEventsPath() const { return m_Directory / (std::string(EventsFileName) + ".1"); }
    std::filesystem::path RemoteConfigPath() const { return m_Directory / RemoteConfigFileName; }

    // Reads the remote configuration; events are accepted from now on.
    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }
    void NewProgressionEvent(GAProgressionStatus status, const std::vector<std::string>& progression,
                             int score) override;
    void NewDesignEvent(const std::string& eventId) override;
    void NewDesignEvent(const std::string& eventId, float value) override;
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) override;

    // Reads the remote configuration file again (a missing file means no remote values).
    void ReloadRemoteConfig();
    const std::map<std::string, std::string>& RemoteConfig() const { return m_Remote; }
    // Events written since the start (lines that could not be written are not counted).
    std::uint64_t WrittenCount() const { return m_Written; }

private:
    bool Accept(const std::string& what);
    void Append(const std::string& line);
    void RotateBefore(std::size_t lineBytes);

    std::filesystem::path m_Directory;
    std::uintmax_t m_MaxEventsBytes = DefaultMaxEventsBytes;
    bool m_Initialized = false;
    std::map<std::string, std::string> m_Remote;
    std::uint64_t m_Sequence = 0;
    std::uint64_t m_Written = 0;
    bool m_WriteFailing = false;
};

}  // namespace arena
