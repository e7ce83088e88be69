/*
 * Parses a plug-in message into a map and reads values from it without throwing on bad text. Parse
 * checks the nesting depth first, then the syntax, then that the top level is an object; m_HasMap
 * records whether all three held, and the readers depend on it.
 */
#include "sdk/CallbackData.h"

#include "platform/base/Log.h"

namespace OrvSDK {

namespace {

// Bracket depth outside string literals; exceeding the limit stops the scan early.
bool NestingWithin(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                // The character after a backslash is skipped, so an escaped quote does not end the
                // string.
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) {
                return false;
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            // A stray closing bracket is ignored here; the parser rejects such text.
            --depth;
        }
    }
    return true;
}

}  // namespace

CallbackData CallbackData::Parse(const std::string& data, std::string_view mapLogPrefix, Payload payload) {
    const bool logged = payload == Payload::Logged;
    platform::Log::Info("get callback data: " + (logged ? data : std::to_string(data.size()) + " bytes, withheld"));
    CallbackData result;
    if (NestingWithin(data, MaxDepth)) {
        // With exceptions off, bad JSON yields a discarded value, which is not an object.
        Map parsed = Map::parse(data, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_object()) {
            result.m_Map = std::move(parsed);
            result.m_HasMap = true;
        }
    }
    if (logged) {
        platform::Log::Info(std::string(mapLogPrefix) + result.Dump());
    }
    return result;
}

bool CallbackData::Contains(std::string_view key) const {
    return m_HasMap && m_Map.contains(key);
}

std::string CallbackData::GetString(std::string_view key) const {
    if (!m_HasMap) {
        return {};
    }
    const auto it = m_Map.find(key);
    if (it == m_Map.end()) {
        return {};
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    // The number 12 gives "12"; 1.5, true and null fall through to the empty string.
    if (it->is_number_integer()) {
        return it->dump();
    }
    return {};
}

std::string CallbackData::Dump() const {
    if (!m_HasMap) {
        return {};
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return m_Map.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace OrvSDK
