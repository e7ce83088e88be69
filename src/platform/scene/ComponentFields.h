#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace platform {

// Typed access to the field values of one component in an asset. A missing field keeps the caller's default;
// a field of the wrong shape records an error naming the field. Fields never read are reported as unknown.
class ComponentFields {
public:
    explicit ComponentFields(const nlohmann::json& fields);

    bool Has(std::string_view key) const;
    bool Read(std::string_view key, bool& out);
    bool Read(std::string_view key, int& out);
    bool Read(std::string_view key, float& out);
    bool Read(std::string_view key, std::string& out);
    bool Read(std::string_view key, glm::vec2& out);
    bool Read(std::string_view key, glm::vec3& out);
    bool Read(std::string_view key, glm::vec4& out);
    // [x, y, z] Euler degrees or {"x":..,"y":..,"z":..,"w":..}.
    bool Read(std::string_view key, glm::quat& out);
    bool Read(std::string_view key, std::vector<float>& out);
    bool Read(std::string_view key, std::vector<int>& out);
    bool Read(std::string_view key, std::vector<std::string>& out);
    // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
    bool ReadColor(std::string_view key, glm::vec4& out);
    bool ReadColors(std::string_view key, std::vector<glm::vec4>& out);
    // The raw value, marked as read. nullptr when missing.
    const nlohmann::json* Raw(std::string_view key);

    template <typename E>
    bool ReadEnum(std::string_view key, E& out, std::initializer_list<std::pair<std::string_view, E>> names) {
        std::string text;
        if (!Read(key, text)) {
            return false;
        }
        for (const auto& [name, value] : names) {
            if (name == text) {
                out = value;
                return true;
            }
        }
        std::string allowed;
        for (const auto& [name, value] : names) {
            allowed += allowed.empty() ? "" : ", ";
            allowed += name;
        }
        Error("field '" + std::string(key) + "': unknown value '" + text + "' (one of " + allowed + ")");
        return false;
    }

    void Error(std::string message) { m_Errors.push_back(std::move(message)); }
    const std::vector<std::string>& Errors() const { return m_Errors; }
    std::vector<std::string> UnreadKeys() const;
    static bool ParseColor(const nlohmann::json& value, glm::vec4& out);

private:
    const nlohmann::json* Take(std::string_view key);
    bool Expect(std::string_view key, const char* what);

    const nlohmann::json& m_Fields;
    std::set<std::string, std::less<>> m_Read;
    std::vector<std::string> m_Errors;
};

}  // namespace platform
