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

    static constexpr std::string_view DefaultMapLogPrefix = "解析的dic为:";

    // Purchase results carry order numbers and account data: their text stays out of the log, which records only
    // their size (the caller logs the message's kind and result code).
    enum class Payload { Logged, Withheld };

    // Logs the text after "get callback data: " and the parsed map after mapLogPrefix, or for a withheld payload
    // only the size after "get callback data: ".
    static CallbackData Parse(const std::string& data, std::string_view mapLogPrefix = DefaultMapLogPrefix,
                              Payload payload = Payload::Logged);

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
