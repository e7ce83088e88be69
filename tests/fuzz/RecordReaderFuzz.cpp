// The user record as a stored file may hold anything: the reader takes what it can and the record it makes must
// save and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "user/UserSettingJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::Log::SetSink([](const platform::LogEntry&) {});
        return true;
    }();
    (void)quiet;
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    const arena::UserSetting fresh = arena::UserSetting::Fresh(std::chrono::system_clock::time_point{});
    const arena::UserSetting read = arena::UserSettingFromJson(json, fresh);
    const nlohmann::json saved = arena::UserSettingToJson(read);
    const std::string text = saved.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const nlohmann::json again =
        arena::UserSettingToJson(arena::UserSettingFromJson(nlohmann::json::parse(text), fresh));
    if (again != saved) {
        std::abort();  // a saved record that reads back differently loses progress on the next start
    }
    return 0;
}
