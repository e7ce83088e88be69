/*
 * Turns the JSON fields of one component into typed C++ values. The typed reads go through Take,
 * which looks the key up and marks it as read, then check the value's shape and write the caller's
 * variable only once the whole value has passed. A wrong shape goes through Expect, which records
 * a message and returns false, the same result a missing key gives, so a caller has to look at
 * Errors() to tell the two apart. UnreadKeys compares the object with the marks, so it means
 * something only after the reads are done.
 */
#include "platform/scene/ComponentFields.h"

#include <cstdint>

#include "platform/scene/Transform.h"

namespace platform {

namespace {
// Stops at the first item that is not a number, so out may be half filled when this returns false.
// Callers therefore pass a local and copy it on success. The count must match exactly: [1, 2] for
// a count of 3 fails before anything is written.
bool ReadFloats(const nlohmann::json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}

// Gives 0 to 15, or -1 for any other character; 'b' and 'B' both give 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
}  // namespace

// Keeps a reference, not a copy, so the JSON must outlive this reader and must not be a temporary.
ComponentFields::ComponentFields(const nlohmann::json& fields) : m_Fields(fields) {}

// Does not mark the key as read: a field that is only tested here still turns up in UnreadKeys.
bool ComponentFields::Has(std::string_view key) const {
    return m_Fields.is_object() && m_Fields.contains(std::string(key));
}

const nlohmann::json* ComponentFields::Take(std::string_view key) {
    if (!m_Fields.is_object()) {
        return nullptr;
    }
    auto it = m_Fields.find(std::string(key));
    if (it == m_Fields.end()) {
        return nullptr;
    }
    // Marked before the caller checks the shape, so a field of the wrong type gives one error and
    // is not listed as unknown as well.
    m_Read.emplace(key);
    // Points into the caller's JSON and stays valid only while that JSON is alive and unchanged.
    return &*it;
}

// The result is false in all cases, so a Read can record the error and leave in one return
// statement.
bool ComponentFields::Expect(std::string_view key, const char* what) {
    Error("field '" + std::string(key) + "': expected " + what);
    return false;
}

bool ComponentFields::Read(std::string_view key, bool& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean()) {
        return Expect(key, "true or false");
    }
    out = value->get<bool>();
    return true;
}

bool ComponentFields::Read(std::string_view key, int& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    // A number written as 3.0 is stored as floating point and is refused here, even though its
    // value is whole.
    if (!value->is_number_integer()) {
        return Expect(key, "an integer");
    }
    // Read into 64 bits first so the range can be tested before narrowing: 3000000000 is above
    // 2147483647 and becomes an error instead of a wrapped negative number.
    const auto wide = value->get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) {
        return Expect(key, "an integer in the 32-bit range");
    }
    out = static_cast<int>(wide);
    return true;
}

bool ComponentFields::Read(std::string_view key, float& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    // Integers pass too, so 2 in the asset becomes 2.0f.
    if (!value->is_number()) {
        return Expect(key, "a number");
    }
    out = value->get<float>();
    return true;
}

bool ComponentFields::Read(std::string_view key, std::string& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_string()) {
        return Expect(key, "a string");
    }
    out = value->get<std::string>();
    return true;
}

bool ComponentFields::Read(std::string_view key, glm::vec2& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    // Parsed into a local because ReadFloats may fail halfway; the caller's default must survive
    // that. Passing &parsed.x relies on the vector's components lying next to each other in
    // memory.
    glm::vec2 parsed;
    if (!ReadFloats(*value, &parsed.x, 2)) {
        return Expect(key, "2 numbers");
    }
    out = parsed;
    return true;
}

bool ComponentFields::Read(std::string_view key, glm::vec3& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    glm::vec3 parsed;
    if (!ReadFloats(*value, &parsed.x, 3)) {
        return Expect(key, "3 numbers");
    }
    out = parsed;
    return true;
}

bool ComponentFields::Read(std::string_view key, glm::vec4& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    glm::vec4 parsed;
    if (!ReadFloats(*value, &parsed.x, 4)) {
        return Expect(key, "4 numbers");
    }
    out = parsed;
    return true;
}

bool ComponentFields::Read(std::string_view key, glm::quat& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    glm::vec3 euler;
    // An array of any other length, or with an item that is not a number, falls through to the
    // object test, fails there too and ends at the shared error below.
    if (ReadFloats(*value, &euler.x, 3)) {
        out = Transform::EulerToQuat(euler);
        return true;
    }
    // The size test refuses extra keys. UnreadKeys looks only at the component's own keys, so a
    // stray key inside this object would otherwise go unnoticed.
    if (value->is_object() && value->size() == 4 && value->contains("x") && value->contains("y") &&
        value->contains("z") && value->contains("w")) {
        const auto& v = *value;
        if (v["x"].is_number() && v["y"].is_number() && v["z"].is_number() && v["w"].is_number()) {
            // The glm constructor takes w first, unlike the x, y, z, w order used in assets.
            glm::quat q(v["w"].get<float>(), v["x"].get<float>(), v["y"].get<float>(), v["z"].get<float>());
            // A quaternion of almost no length has no direction to normalise and is refused. Any
            // other length is scaled to 1: {0, 0, 0, 2} is stored as {0, 0, 0, 1}.
            if (glm::length(q) > 1e-6f) {
                out = glm::normalize(q);
                return true;
            }
        }
    }
    return Expect(key, "3 Euler angles or a quaternion {x, y, z, w}");
}

bool ComponentFields::Read(std::string_view key, std::vector<float>& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_array()) {
        return Expect(key, "a list of numbers");
    }
    // Collected apart from out, so one bad item rejects the list and keeps the caller's old one.
    // An empty array is valid and replaces the default with an empty list.
    std::vector<float> parsed;
    for (const auto& item : *value) {
        if (!item.is_number()) {
            return Expect(key, "a list of numbers");
        }
        parsed.push_back(item.get<float>());
    }
    out = std::move(parsed);
    return true;
}

bool ComponentFields::Read(std::string_view key, std::vector<int>& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_array()) {
        return Expect(key, "a list of integers");
    }
    std::vector<int> parsed;
    for (const auto& item : *value) {
        // The type test must come first: get<long long>() throws on a string or an object, and the
        // short circuit keeps it from being reached.
        if (!item.is_number_integer() || item.get<long long>() < INT32_MIN || item.get<long long>() > INT32_MAX) {
            return Expect(key, "a list of integers");
        }
        parsed.push_back(item.get<int>());
    }
    out = std::move(parsed);
    return true;
}

bool ComponentFields::Read(std::string_view key, std::vector<std::string>& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_array()) {
        return Expect(key, "a list of strings");
    }
    std::vector<std::string> parsed;
    for (const auto& item : *value) {
        if (!item.is_string()) {
            return Expect(key, "a list of strings");
        }
        parsed.push_back(item.get<std::string>());
    }
    out = std::move(parsed);
    return true;
}

// Writes out only on success and records no error, being static; ReadColor and ReadColors add the
// message with the field's name.
bool ComponentFields::ParseColor(const nlohmann::json& value, glm::vec4& out) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            return false;
        }
        // Alpha starts at 1, so "#rrggbb" is opaque.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // Takes two digits per channel. The length is 7 or 9, so i + 1 stays inside the text. For
        // "#ff8000", i = 1 gives 255 / 255 = 1, i = 3 gives (8 * 16 + 0) / 255, about 0.502, i = 5
        // gives 0, and alpha keeps its 1.
        for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
            const int hi = HexDigit(text[i]);
            const int lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0) {
                return false;
            }
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Array items are taken as they stand, without the division by 255 that hex pairs get.
        // With three items the alpha stays 1.
        glm::vec4 parsed(1.0f);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                return false;
            }
            parsed[static_cast<int>(i)] = value[i].get<float>();
        }
        out = parsed;
        return true;
    }
    return false;
}

bool ComponentFields::ReadColor(std::string_view key, glm::vec4& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    // Passing out directly is fine here, since ParseColor leaves it alone on failure.
    if (!ParseColor(*value, out)) {
        return Expect(key, "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    }
    return true;
}

bool ComponentFields::ReadColors(std::string_view key, std::vector<glm::vec4>& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_array()) {
        return Expect(key, "a list of colours");
    }
    std::vector<glm::vec4> parsed;
    for (const auto& item : *value) {
        glm::vec4 colour;
        if (!ParseColor(item, colour)) {
            return Expect(key, "a list of colours \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
        }
        parsed.push_back(colour);
    }
    out = std::move(parsed);
    return true;
}

const nlohmann::json* ComponentFields::Raw(std::string_view key) {
    return Take(key);
}

std::vector<std::string> ComponentFields::UnreadKeys() const {
    std::vector<std::string> unread;
    // When the JSON is not an object, Take finds nothing either, so such input yields neither
    // values nor unknown keys.
    if (!m_Fields.is_object()) {
        return unread;
    }
    for (auto it = m_Fields.begin(); it != m_Fields.end(); ++it) {
        if (!m_Read.contains(it.key())) {
            unread.push_back(it.key());
        }
    }
    return unread;
}

}  // namespace platform
