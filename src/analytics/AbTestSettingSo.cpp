/*
 * Reads A/B group defaults from a JSON file into a plain settings object. Load checks the file,
 * reads it whole and hands the text to Parse, which fills one field after another through
 * ReadGroup. A step that fails logs a warning and leaves the member initializers in place, so the
 * caller needs no error check.
 */
#include "analytics/AbTestSettingSo.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"

namespace arena {

namespace {

using Json = nlohmann::json;

// 1 << 20 is 1,048,576 bytes; a file of exactly that size still loads, since Load refuses only
// larger ones.
constexpr std::uintmax_t kMaxAssetBytes = 1 << 20;

// An absent field returns without a log line, so a partial asset is fine. Matching is exact: "b",
// "AB" or the number 1 leave out untouched and log the warning.
void ReadGroup(const Json& root, std::string_view source, const char* field, ABTestEnum& out) {
    const auto it = root.find(field);
    if (it == root.end()) {
        return;
    }
    if (it->is_string()) {
        const std::string letter = it->get<std::string>();
        if (letter == "A") {
            out = ABTestEnum::A;
            return;
        }
        if (letter == "B") {
            out = ABTestEnum::B;
            return;
        }
        if (letter == "C") {
            out = ABTestEnum::C;
            return;
        }
    }
    platform::Log::Warning("AbTestSetting '{0}': field '{1}' must be \"A\", \"B\" or \"C\"; keeping the default.",
                           source, field);
}

}  // namespace

AbTestSettingSo AbTestSettingSo::Parse(std::string_view text, std::string_view source) {
    AbTestSettingSo setting;
    // The false turns parse exceptions off; malformed text then gives a discarded value, caught by
    // the next check.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        platform::Log::Warning("AbTestSetting '{0}' is not a JSON object; using the defaults.", source);
        return setting;
    }
    ReadGroup(root, source, "CollisionAB", setting.CollisionAB);
    ReadGroup(root, source, "CollectionRange", setting.CollectionRange);
    ReadGroup(root, source, "ShotCheckInterval", setting.ShotCheckInterval);
    ReadGroup(root, source, "AIFallCount", setting.AIFallCount);
    ReadGroup(root, source, "IdleViewPort", setting.IdleViewPort);
    ReadGroup(root, source, "FoodsRefresh", setting.FoodsRefresh);
    ReadGroup(root, source, "InterAdTime", setting.InterAdTime);
    ReadGroup(root, source, "ChampLevel", setting.ChampLevel);
    ReadGroup(root, source, "Collection", setting.Collection);
    ReadGroup(root, source, "GameBanner", setting.GameBanner);
    return setting;
}

AbTestSettingSo AbTestSettingSo::Load(const std::string& path) {
    if (auto problem = platform::RegularFile::Problem(path)) {
        platform::Log::Warning("AbTestSetting: {0}; using the defaults.", *problem);
        return {};
    }
    // The error_code overload reports a file that vanished since the check above instead of
    // throwing.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxAssetBytes) {
        platform::Log::Warning("AbTestSetting '{0}' can not be read; using the defaults.", path);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace arena
