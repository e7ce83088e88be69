/*
 * Reads the game settings from a JSON file on top of a default-built GameSettingSo, so whatever
 * the file leaves out keeps its default. Load brings the file into memory under a size limit and
 * hands the text to Parse, which checks the root and passes each top-level key to the reader
 * registered for it in FieldReaders. A value is checked before it is written; a refused one is
 * logged with its source and field and does not stop the fields after it.
 */
#include "core/GameSettingSo.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"

namespace arena {

namespace {

using Json = nlohmann::json;

// Settings assets are a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxAssetBytes = 1 << 20;

// The library calls integers and floats alike "number", so 2.5 in an integer field is logged as
// "must be a 32-bit integer, not number".
std::string TypeName(const Json& value) {
    return value.type_name();
}

void WarnType(std::string_view source, std::string_view field, std::string_view expected, const Json& value) {
    platform::Log::Warning("GameSetting '{0}': field '{1}' must be {2}, not {3}; keeping the default.", source, field,
                           expected, TypeName(value));
}

// Only JSON true and false are taken; 1 or "true" is refused and leaves `out` as it was.
void ReadBool(const Json& value, std::string_view source, std::string_view field, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
    } else {
        WarnType(source, field, "a boolean", value);
    }
}

// Succeeds only for integers that fit an int, and leaves `out` alone otherwise. The parser stores
// literals without a minus sign as unsigned, and is_number_integer is true for those too, hence
// the two branches: -5 takes the first, while 3000000000 takes the second, exceeds 2147483647 and
// is refused. A literal such as 5.0 is a float and fails both.
bool ToInt(const Json& value, int& out) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto v = value.get<long long>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return true;
        }
    } else if (value.is_number_unsigned()) {
        const auto v = value.get<unsigned long long>();
        if (v <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
            out = static_cast<int>(v);
            return true;
        }
    }
    return false;
}

void ReadInt(const Json& value, std::string_view source, std::string_view field, int& out) {
    int parsed = 0;
    if (ToInt(value, parsed)) {
        out = parsed;
    } else {
        WarnType(source, field, "a 32-bit integer", value);
    }
}

// Accepts integers as well as floats. The range is tested while the value is still a double,
// because converting one beyond the float range is undefined: 1e39 is a finite double but lies
// above the float maximum of about 3.4e38, so it is refused.
bool ToFloat(const Json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    const double v = value.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

void ReadFloat(const Json& value, std::string_view source, std::string_view field, float& out) {
    float parsed = 0.0f;
    if (ToFloat(value, parsed)) {
        out = parsed;
    } else {
        WarnType(source, field, "a finite number", value);
    }
}

// The components are gathered in a local vector so that a bad one cannot leave `out` half changed:
// [1, 2, "x"] fails at the third element and the old offset stays whole. The size test comes
// first, which keeps value[i] inside the array.
void ReadVector(const Json& value, std::string_view source, std::string_view field, glm::vec3& out) {
    glm::vec3 parsed{};
    bool ok = value.is_array() && value.size() == 3;
    for (std::size_t i = 0; ok && i < 3; ++i) {
        ok = ToFloat(value[i], parsed[static_cast<glm::length_t>(i)]);
    }
    if (ok) {
        out = parsed;
    } else {
        WarnType(source, field, "an array of three numbers", value);
    }
}

// Fields are taken one by one, so a bad or absent one keeps its own default while its neighbours
// are still read. Log lines carry the dotted path, such as "Camera_Home.rotate".
void ReadCamera(const Json& value, std::string_view source, const std::string& field, CameraViewPortSettingSo& out) {
    if (!value.is_object()) {
        WarnType(source, field, "an object", value);
        return;
    }
    for (const auto& [key, item] : value.items()) {
        const std::string path = field + "." + key;
        if (key == "portName") {
            if (item.is_string()) {
                out.portName = item.get<std::string>();
            } else {
                WarnType(source, path, "a string", item);
            }
        } else if (key == "rotate") {
            ReadFloat(item, source, path, out.rotate);
        } else if (key == "evel") {
            ReadFloat(item, source, path, out.evel);
        } else if (key == "offset") {
            ReadVector(item, source, path, out.offset);
        } else if (key == "rotateT") {
            ReadFloat(item, source, path, out.rotateT);
        } else if (key == "offsetT") {
            ReadFloat(item, source, path, out.offsetT);
        } else {
            platform::Log::Warning("GameSetting '{0}': unknown field '{1}' is ignored.", source, path);
        }
    }
}

// Takes either the name or the number of a choice. The warning prints the value itself rather than
// its type, because a string or integer can have the right type and still match no choice.
void ReadAntiAddict(const Json& value, std::string_view source, AntiAddict& out) {
    std::optional<AntiAddict> parsed;
    if (value.is_string()) {
        parsed = AntiAddictFromName(value.get<std::string>());
    } else if (value.is_number_integer()) {
        parsed = AntiAddictFromValue(value.get<long long>());
    }
    if (parsed) {
        out = *parsed;
    } else {
        platform::Log::Warning(
            "GameSetting '{0}': field 'AntiAddict' must be AlwaysShow, AlwaysHide or OnlyCN (or 1 to 3), not {1}; "
            "keeping the default.",
            source, value.dump());
    }
}

using FieldReader = std::function<void(GameSettingSo&, const Json&, std::string_view)>;

// The table is built once, on the first call, and the returned reference stays valid afterwards. A
// field added to GameSettingSo needs an entry here, or Parse reports its key as unknown and
// ignores it.
const std::vector<std::pair<std::string, FieldReader>>& FieldReaders() {
    static const std::vector<std::pair<std::string, FieldReader>> readers = [] {
        std::vector<std::pair<std::string, FieldReader>> list;
        auto addBool = [&](const char* name, bool GameSettingSo::*member) {
            // Name and member are captured by copy because the reader outlives the helper call
            // that made it; the name pointer stays valid since the helpers are given string
            // literals.
            list.emplace_back(name, [name, member](GameSettingSo& s, const Json& v, std::string_view src) {
                ReadBool(v, src, name, s.*member);
            });
        };
        auto addCamera = [&](const char* name, CameraViewPortSettingSo GameSettingSo::*member) {
            list.emplace_back(name, [name, member](GameSettingSo& s, const Json& v, std::string_view src) {
                ReadCamera(v, src, name, s.*member);
            });
        };
        addBool("DebugModel", &GameSettingSo::DebugModel);
        list.emplace_back("DebugClickCount", [](GameSettingSo& s, const Json& v, std::string_view src) {
            // Starting from the present value avoids a second warning: if ReadInt refuses the
            // type, count is still the default 5 and passes the test below. A 0 is read
            // successfully, fails the test and leaves the field at 5.
            int count = s.DebugClickCount;
            ReadInt(v, src, "DebugClickCount", count);
            if (count >= 1) {
                s.DebugClickCount = count;
            } else {
                platform::Log::Warning(
                    "GameSetting '{0}': field 'DebugClickCount' must be at least 1, not {1}; "
                    "keeping the default.",
                    src, count);
            }
        });
        addBool("cPI", &GameSettingSo::cPI);
        addBool("cPILevel", &GameSettingSo::cPILevel);
        addCamera("Camera_Home", &GameSettingSo::Camera_Home);
        addCamera("Camera_Game", &GameSettingSo::Camera_Game);
        addCamera("Camera_Success", &GameSettingSo::Camera_Success);
        addCamera("Camera_Fail", &GameSettingSo::Camera_Fail);
        addCamera("Camera_Map", &GameSettingSo::Camera_Map);
        addCamera("Camera_Base", &GameSettingSo::Camera_Base);
        addCamera("Camera_Shop", &GameSettingSo::Camera_Shop);
        addCamera("Camera_Home_CPI", &GameSettingSo::Camera_Home_CPI);
        addCamera("Camera_Game_CPI", &GameSettingSo::Camera_Game_CPI);
        addCamera("Camera_Success_CPI", &GameSettingSo::Camera_Success_CPI);
        addCamera("Camera_Fail_CPI", &GameSettingSo::Camera_Fail_CPI);
        addCamera("Camera_Map_CPI", &GameSettingSo::Camera_Map_CPI);
        addCamera("Camera_Base_CPI", &GameSettingSo::Camera_Base_CPI);
        addCamera("Camera_Shop_CPI", &GameSettingSo::Camera_Shop_CPI);
        addBool("ActiveDebuggerWindow", &GameSettingSo::ActiveDebuggerWindow);
        list.emplace_back("FixedLevelIndex", [](GameSettingSo& s, const Json& v, std::string_view src) {
            ReadInt(v, src, "FixedLevelIndex", s.FixedLevelIndex);
        });
        list.emplace_back("AntiAddict", [](GameSettingSo& s, const Json& v, std::string_view src) {
            ReadAntiAddict(v, src, s.AntiAddict);
        });
        return list;
    }();
    return readers;
}

}  // namespace

GameSettingSo GameSettingSo::Parse(std::string_view text, std::string_view source) {
    GameSettingSo setting;
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        platform::Log::Error("GameSetting '{0}' is not valid JSON ({1}); using the default settings.", source,
                             e.what());
        return setting;
    }
    // Texts such as "null" or "[1]" are valid JSON but hold no named fields, so they end here with
    // the defaults.
    if (!root.is_object()) {
        platform::Log::Error("GameSetting '{0}' must hold a JSON object, not {1}; using the default settings.", source,
                             TypeName(root));
        return setting;
    }
    const auto& readers = FieldReaders();
    // The parsed object is sorted by key, so warnings come in key order rather than file order,
    // and a key repeated in the text appears once, with its last value.
    for (const auto& [key, value] : root.items()) {
        bool known = false;
        for (const auto& [name, read] : readers) {
            if (name == key) {
                read(setting, value, source);
                known = true;
                break;
            }
        }
        if (!known) {
            platform::Log::Warning("GameSetting '{0}': unknown field '{1}' is ignored.", source, key);
        }
    }
    return setting;
}

GameSettingSo GameSettingSo::Load(const std::string& path) {
    if (auto problem = platform::RegularFile::Problem(path)) {
        platform::Log::Error("GameSetting: {0}; using the default settings.", *problem);
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        platform::Log::Error("GameSetting '{0}' cannot be opened; using the default settings.", path);
        return {};
    }
    std::string text;
    char buffer[4096];
    // The last, short read fails yet still delivers bytes, which is why gcount is tested too. A
    // file of 5000 bytes gives 4096, then 904 from a failed read, then 0, which ends the loop;
    // without the second test the 904 would be lost.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        // Checked after each chunk, so an oversized input is dropped at most 4096 bytes past the
        // limit instead of being read whole. Exactly 1048576 bytes still pass.
        if (text.size() > kMaxAssetBytes) {
            platform::Log::Error("GameSetting '{0}' is larger than {1} bytes; using the default settings.", path,
                                 kMaxAssetBytes);
            return {};
        }
    }
    // Reaching the end of the file sets only the eof and fail bits. The bad bit means a real read
    // error, and the text gathered so far may be cut short, so it is not parsed.
    if (file.bad()) {
        platform::Log::Error("GameSetting '{0}' cannot be read; using the default settings.", path);
        return {};
    }
    return Parse(text, path);
}

}  // namespace arena
