#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetNode.h"
#include "platform/assets/AssetParser.h"
#include "platform/assets/AssetRoot.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

class GameObject;
class Scene;
class Transform;

// Loads prefabs ("Prefabs/<name>.json"), scenes ("Scenes/<name>.json") and UI layouts ("UI/<name>.json") from the
// asset root, checks them against the component registries, caches what parsed, and builds GameObject trees.
// Problems are logged as errors naming the file and the node, and handed back to the caller when it asks.
class AssetLoader {
public:
    explicit AssetLoader(AssetRoot root = AssetRoot());

    const AssetRoot& Root() const { return m_Root; }
    // The one registry of component types for prefabs, scenes and UI layouts: the framework's own types are
    // registered already; the UI module adds its widgets and game code its components at start-up. One
    // registry, because UI entities (flying coins, HUD items) are prefabs made of widgets.
    ComponentRegistry& Components() { return m_Components; }
    const ComponentRegistry& Components() const { return m_Components; }
    // The same registry, under the name UI code looks for.
    ComponentRegistry& UIComponents() { return m_Components; }
    // Layer names accepted by the "layer" key besides numbers; "Default" is 0.
    void SetLayerNames(AssetParser::LayerTable layers) { m_Layers = std::move(layers); }

    std::shared_ptr<const PrefabAsset> LoadPrefab(std::string_view name, std::vector<std::string>* errors = nullptr);
    std::shared_ptr<const SceneAsset> LoadSceneAsset(std::string_view name, std::vector<std::string>* errors = nullptr);
    std::shared_ptr<const UILayoutAsset> LoadUILayout(std::string_view name,
                                                      std::vector<std::string>* errors = nullptr);

    // A new instance of the prefab under parent, or as a root of scene. nullptr (and the reason) on failure.
    GameObject* Instantiate(std::string_view prefabName, Transform& parent, std::string* error = nullptr);
    GameObject* Instantiate(std::string_view prefabName, Scene& scene, std::string* error = nullptr);
    GameObject* Instantiate(const PrefabAsset& prefab, Transform* parent, Scene* scene);
    // Builds a node tree (a UI layout's root, for example) with the given registry.
    GameObject* Build(const AssetNode& root, const ComponentRegistry& registry, Transform* parent, Scene* scene);
    GameObject* Build(const AssetNode& root, Transform* parent, Scene* scene) {
        return Build(root, m_Components, parent, scene);
    }
    bool BuildScene(std::string_view sceneName, Scene& scene, std::string& error);

    void ClearCache();
    std::size_t CachedPrefabCount() const { return m_Prefabs.size(); }

private:
    std::shared_ptr<const PrefabAsset> LoadPrefabInternal(std::string_view name, std::vector<std::string>& errors);
    bool ReadJson(const std::string& folder, std::string_view name, AssetParser& parser, nlohmann::json& json,
                  std::string& relative, std::vector<std::string>& errors);
    void FillObject(GameObject& object, const AssetNode& node, const ComponentRegistry& registry, bool isRoot);
    void Report(const std::vector<std::string>& problems, std::vector<std::string>* errors);

    AssetRoot m_Root;
    ComponentRegistry m_Components;
    AssetParser::LayerTable m_Layers{{"Default", 0}};
    std::map<std::string, std::shared_ptr<const PrefabAsset>, std::less<>> m_Prefabs;
    std::map<std::string, std::shared_ptr<const SceneAsset>, std::less<>> m_Scenes;
    std::map<std::string, std::shared_ptr<const UILayoutAsset>, std::less<>> m_Layouts;
    std::set<std::string, std::less<>> m_PrefabsInProgress;
};

}  // namespace platform
