#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace OrvSDK {

// One message of the plug-in: a JSON text that must hold an object. Anything else leaves the map absent, and every
// read of an absent map or a missing key gives the empty string, so a bad message ends as an invalid one.
class CallbackData {
public:
    using Map = nlohmann::ordered_json;

    // Deeper nesting than any message of the plug-in; refused before parsing so logging the map stays bounded.
    static constexpr int MaxDepth = 32;

    // Logs the text after "get callback data: " and the parsed map after mapLogPrefix.
    static CallbackData Parse(const std::string& data, std::string_view mapLogPrefix = "解析的dic为:");

    bool HasMap() const { return m_HasMap; }
    // Strings as they are, integers as their decimal text; other values and missing keys give "".
    std::string GetString(std::string_view key) const;
    bool Contains(std::string_view key) const;
    const Map& GetMap() const { return m_Map; }
    Map& GetMap() { return m_Map; }
    // Compact JSON of the map ("" when absent); never throws.
    std::string Dump() const;

private:
    Map m_Map;
    bool m_HasMap = false;
};

}  // namespace OrvSDK
