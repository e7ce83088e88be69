#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace platform {

struct PrefabAsset;

// One component as an asset file gives it: the type name and its field values (the whole JSON object).
struct ComponentData {
    std::string Type;
    nlohmann::json Fields;
};

// Rect placement of a UI layout node.
struct RectData {
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 AnchoredPosition{0.0f};  // [Units: reference pixels]
    glm::vec2 SizeDelta{100.0f};       // [Units: reference pixels]
};

// A named node of a prefab, scene or UI layout after parsing and checking.
struct AssetNode {
    std::string Name;
    std::string Path;  // "Root/Body/Arm", for messages
    std::string Tag = "Untagged";
    int Layer = 0;
    bool Active = true;
    std::optional<glm::vec3> Position;
    std::optional<glm::quat> Rotation;
    std::optional<glm::vec3> Scale;
    std::optional<RectData> Rect;
    bool HasTag = false;
    bool HasLayer = false;
    bool HasActive = false;
    // A nested prefab placed here; the node's own values override the nested root's.
    std::string PrefabName;
    std::shared_ptr<const PrefabAsset> Prefab;
    std::vector<ComponentData> Components;
    std::vector<AssetNode> Children;
};

struct PrefabAsset {
    std::string Name;
    std::string File;  // as shown in messages, e.g. "assets/Prefabs/Player.json"
    AssetNode Root;
};

struct SceneAsset {
    std::string Name;
    std::string File;
    std::vector<AssetNode> Roots;
};

struct UILayoutAsset {
    std::string Name;
    std::string File;
    AssetNode Root;
};

}  // namespace platform
