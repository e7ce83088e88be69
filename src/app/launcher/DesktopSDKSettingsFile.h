#pragma once

#include <filesystem>

#include "sdk/DesktopSDKSettings.h"

namespace arena {

// How the simulated SDK plug-in answers in this run. Headless runs answer at once so they replay exactly; a
// windowed run reads an optional JSON object from the data folder over the defaults, so a developer can try a
// slow network or an empty ad stock without rebuilding.
class DesktopSDKSettingsFile {
public:
    static constexpr const char* FileName = "desktop_sdk.json";

    static OrvSDK::DesktopSDKSettings For(bool headless, const std::filesystem::path& dataDirectory);
    // The file's settings; the defaults when it is missing, and (logged) when it cannot be read or parsed.
    static OrvSDK::DesktopSDKSettings Read(const std::filesystem::path& dataDirectory);
};

}  // namespace arena
