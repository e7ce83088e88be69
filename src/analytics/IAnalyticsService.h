#pragma once

#include <string>
#include <vector>

namespace arena {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

const char* GAProgressionStatusName(GAProgressionStatus status);

// The outside analytics service: progression and design events, and its remote configuration.
// The device build talks to the service's SDK; the desktop writes what it would send to a local file.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // One to three progression strings, outermost first.
    virtual void NewProgressionEvent(GAProgressionStatus status, const std::vector<std::string>& progression,
                                     int score) = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
    // The remote value of key, or defaultValue when the service has none.
    virtual std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace arena
