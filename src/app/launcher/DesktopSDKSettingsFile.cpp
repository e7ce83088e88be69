/*
 * Chooses how the simulated SDK answers in a run. A headless run takes the instant settings
 * without touching the disk; a windowed one goes through Read, where each failed check returns
 * default settings and only a JSON object gets as far as FromJson.
 */
#include "app/launcher/DesktopSDKSettingsFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"

namespace arena {

OrvSDK::DesktopSDKSettings DesktopSDKSettingsFile::For(bool headless, const std::filesystem::path& dataDirectory) {
    return headless ? OrvSDK::DesktopSDKSettings::Instant() : Read(dataDirectory);
}

OrvSDK::DesktopSDKSettings DesktopSDKSettingsFile::Read(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path path = dataDirectory / FileName;
    if (auto problem = platform::RegularFile::Problem(path)) {
        platform::Log::Warning("Desktop SDK settings: {0}; the defaults are used.", *problem);
        return {};
    }
    std::error_code ec;
    // The error_code form keeps a file-system error from throwing; what is no regular file gives
    // the defaults without a log line.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A failed open sets the fail bit without end-of-file, so it ends up here.
    if (!in && !in.eof()) {
        platform::Log::Warning("Desktop SDK settings '{0}' can not be read; the defaults are used.", path.string());
        return {};
    }
    // With exceptions off, malformed or empty text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        platform::Log::Warning("Desktop SDK settings '{0}' are not a JSON object; the defaults are used.",
                               path.string());
        return {};
    }
    return OrvSDK::DesktopSDKSettings::FromJson(json);
}

}  // namespace arena
