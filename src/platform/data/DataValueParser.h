#pragma once

#include <string_view>

#include "platform/data/DataMath.h"

namespace platform {

// Parsers for single table values. Each accepts the whole text or nothing: trailing garbage, an empty text or an
// out-of-range number fails (returns false and leaves the output alone). Numbers may carry surrounding spaces and a
// leading '+'; booleans are "true"/"false" in any case. Compound values are comma-separated numbers, exactly as many
// as the type has components (vectors x,y[,z[,w]]; quaternion x,y,z,w; rect x,y,width,height; colours r,g,b,a).
class DataValueParser {
public:
    static bool TryParseInt(std::string_view text, int& value);
    static bool TryParseFloat(std::string_view text, float& value);
    static bool TryParseBool(std::string_view text, bool& value);
    static bool TryParseVector2(std::string_view text, glm::vec2& value);
    static bool TryParseVector3(std::string_view text, glm::vec3& value);
    static bool TryParseVector4(std::string_view text, glm::vec4& value);
    static bool TryParseQuaternion(std::string_view text, glm::quat& value);
    static bool TryParseRect(std::string_view text, Rect& value);
    static bool TryParseColor(std::string_view text, Color& value);
    static bool TryParseColor32(std::string_view text, Color32& value);

    // Splits text at commas into exactly count floats.
    static bool TryParseFloats(std::string_view text, float* values, int count);

    static std::string_view TrimSpaces(std::string_view text);
};

}  // namespace platform
