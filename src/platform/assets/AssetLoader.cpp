/*
 * Turns named JSON files into cached, read-only node trees and builds game objects from them. The
 * three load methods share one path: look in the cache, resolve the name, read and parse, then
 * cache only a result without problems. Prefabs named inside a file are loaded through a resolver
 * callback that leads back into LoadPrefabInternal. Instantiate and BuildScene load first and then
 * call Build, which creates the top object and lets FillObject fill it recursively. The component
 * registry is shared by parsing and building, so component types must be registered before assets
 * using them are loaded.
 */
#include "platform/assets/AssetLoader.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

AssetLoader::AssetLoader(AssetRoot root) : m_Root(std::move(root)) {
    RegisterBuiltinComponents(m_Components);
}

// Logs each problem whether or not the caller asked for the list; errors may be null.
void AssetLoader::Report(const std::vector<std::string>& problems, std::vector<std::string>* errors) {
    for (const std::string& problem : problems) {
        Log::Error(problem);
        if (errors != nullptr) {
            errors->push_back(problem);
        }
    }
}

// Problems with the name or the file go into errors, while those with the JSON stay in the parser.
// Callers therefore append parser.Errors() afterwards to get the full list.
bool AssetLoader::ReadJson(const std::string& folder, std::string_view name, AssetParser& parser, nlohmann::json& json,
                           std::string& relative, std::vector<std::string>& errors) {
    std::string error;
    if (!AssetRoot::ResolveName(folder, name, relative, error)) {
        errors.push_back(m_Root.DisplayName(folder + "/") + ": " + error);
        return false;
    }
    std::string text;
    if (!m_Root.ReadText(relative, text, error)) {
        errors.push_back(m_Root.DisplayName(relative) + ": " + error);
        return false;
    }
    if (!parser.ParseJson(text, json)) {
        return false;
    }
    if (!json.is_object()) {
        parser.FileError("expected a JSON object at the top");
        return false;
    }
    return true;
}

// Nested loads go straight to LoadPrefabInternal, so problems are gathered on the way up and
// logged once, here or in the scene or layout load that started them.
std::shared_ptr<const PrefabAsset> AssetLoader::LoadPrefab(std::string_view name, std::vector<std::string>* errors) {
    if (auto it = m_Prefabs.find(name); it != m_Prefabs.end()) {
        return it->second;
    }
    std::vector<std::string> problems;
    auto prefab = LoadPrefabInternal(name, problems);
    Report(problems, errors);
    return prefab;
}

std::shared_ptr<const PrefabAsset> AssetLoader::LoadPrefabInternal(std::string_view name,
                                                                   std::vector<std::string>& errors) {
    if (auto it = m_Prefabs.find(name); it != m_Prefabs.end()) {
        return it->second;
    }
    // Resolved here as well as in ReadJson, because the parser needs the display name before
    // anything is read.
    std::string relative;
    std::string resolveError;
    if (!AssetRoot::ResolveName("Prefabs", name, relative, resolveError)) {
        errors.push_back(m_Root.DisplayName("Prefabs/") + ": " + resolveError);
        return nullptr;
    }
    const std::string file = m_Root.DisplayName(relative);
    // Marked before parsing so that a cycle is caught. If A holds B and B holds A, loading A marks
    // A, its resolver loads and marks B, and B's resolver then finds A still marked and reports
    // the error instead of recursing forever. A prefab that names itself is caught the same way.
    m_PrefabsInProgress.emplace(name);
    auto resolver = [this, &errors](const std::string& nested,
                                    std::string& error) -> std::shared_ptr<const PrefabAsset> {
        if (m_PrefabsInProgress.contains(nested)) {
            error = "prefabs include each other";
            return nullptr;
        }
        // The nested prefab's own problems are passed up in full, while the parser only gets a
        // short reason for the node that named it.
        std::vector<std::string> nestedErrors;
        auto found = LoadPrefabInternal(nested, nestedErrors);
        errors.insert(errors.end(), nestedErrors.begin(), nestedErrors.end());
        if (!found) {
            error = "failed to load";
        }
        return found;
    };
    AssetParser parser(file, m_Components, m_Layers, true, resolver);
    nlohmann::json json;
    auto prefab = std::make_shared<PrefabAsset>();
    prefab->Name = std::string(name);
    prefab->File = file;
    bool ok = ReadJson("Prefabs", name, parser, json, relative, errors);
    if (ok) {
        // A prefab file is its root node.
        ok = parser.ParseNode(json, "", prefab->Root);
    }
    // Unmarked on success and failure alike; a name left behind would make later uses of this
    // prefab inside others look like a cycle.
    m_PrefabsInProgress.erase(std::string(name));
    errors.insert(errors.end(), parser.Errors().begin(), parser.Errors().end());
    if (!ok || !parser.Errors().empty()) {
        return nullptr;
    }
    // Only a good prefab is cached, so a failed one is read again on the next request.
    m_Prefabs.emplace(std::string(name), prefab);
    return prefab;
}

std::shared_ptr<const SceneAsset> AssetLoader::LoadSceneAsset(std::string_view name, std::vector<std::string>* errors) {
    if (auto it = m_Scenes.find(name); it != m_Scenes.end()) {
        return it->second;
    }
    std::vector<std::string> problems;
    std::string relative;
    std::string resolveError;
    if (!AssetRoot::ResolveName("Scenes", name, relative, resolveError)) {
        problems.push_back(m_Root.DisplayName("Scenes/") + ": " + resolveError);
        Report(problems, errors);
        return nullptr;
    }
    const std::string file = m_Root.DisplayName(relative);
    // No cycle check is needed at this level, since a prefab resolver cannot lead back to a scene;
    // LoadPrefabInternal does its own. Nested problems land in the same list, so one broken prefab
    // fails the whole scene.
    auto resolver = [this, &problems](const std::string& nested, std::string& error) {
        auto found = LoadPrefabInternal(nested, problems);
        if (!found) {
            error = "failed to load";
        }
        return found;
    };
    AssetParser parser(file, m_Components, m_Layers, true, resolver);
    nlohmann::json json;
    auto scene = std::make_shared<SceneAsset>();
    scene->Name = std::string(name);
    scene->File = file;
    if (ReadJson("Scenes", name, parser, json, relative, problems)) {
        parser.CheckKeys(json, {"name", "roots"}, "");
        auto roots = json.find("roots");
        if (roots == json.end() || !roots->is_array()) {
            parser.FileError("'roots' must be a list of nodes");
        } else {
            scene->Roots.reserve(roots->size());
            // The result of ParseNode is not checked, so a bad root does not stop the rest from
            // being parsed and one load can report problems from several roots. The error list
            // decides below.
            for (const auto& root : *roots) {
                scene->Roots.emplace_back();
                parser.ParseNode(root, "", scene->Roots.back());
            }
        }
    }
    problems.insert(problems.end(), parser.Errors().begin(), parser.Errors().end());
    Report(problems, errors);
    // Stricter than a look at the parser alone: problems also holds read failures and those of
    // nested prefabs.
    if (!problems.empty()) {
        return nullptr;
    }
    m_Scenes.emplace(std::string(name), scene);
    return scene;
}

// Follows the same steps as LoadSceneAsset, but a layout has a single 'root' node instead of a
// list.
std::shared_ptr<const UILayoutAsset> AssetLoader::LoadUILayout(std::string_view name,
                                                               std::vector<std::string>* errors) {
    if (auto it = m_Layouts.find(name); it != m_Layouts.end()) {
        return it->second;
    }
    std::vector<std::string> problems;
    std::string relative;
    std::string resolveError;
    if (!AssetRoot::ResolveName("UI", name, relative, resolveError)) {
        problems.push_back(m_Root.DisplayName("UI/") + ": " + resolveError);
        Report(problems, errors);
        return nullptr;
    }
    const std::string file = m_Root.DisplayName(relative);
    // Layouts may place prefabs too (a shared widget group, a UI entity's look).
    auto resolver = [this, &problems](const std::string& nested, std::string& error) {
        auto found = LoadPrefabInternal(nested, problems);
        if (!found) {
            error = "failed to load";
        }
        return found;
    };
    AssetParser parser(file, m_Components, m_Layers, true, resolver);
    nlohmann::json json;
    auto layout = std::make_shared<UILayoutAsset>();
    layout->Name = std::string(name);
    layout->File = file;
    if (ReadJson("UI", name, parser, json, relative, problems)) {
        parser.CheckKeys(json, {"name", "root"}, "");
        auto root = json.find("root");
        if (root == json.end()) {
            parser.FileError("'root' node is missing");
        } else {
            parser.ParseNode(*root, "", layout->Root);
        }
    }
    problems.insert(problems.end(), parser.Errors().begin(), parser.Errors().end());
    Report(problems, errors);
    if (!problems.empty()) {
        return nullptr;
    }
    m_Layouts.emplace(std::string(name), layout);
    return layout;
}

// Applies one node to an object that already exists, then creates and fills its children. With
// nested prefabs the same object is filled several times, innermost prefab first, so components
// and children add up while plain values are overwritten by the outer node.
void AssetLoader::FillObject(GameObject& object, const AssetNode& node, const ComponentRegistry& registry,
                             bool isRoot) {
    // The nested prefab's content comes first; this node's values override it.
    if (node.Prefab) {
        // The prefab's content is created from the loader's own registry, whichever registry the
        // caller passed for the outer nodes. isRoot is handed on because this is still the same
        // object.
        FillObject(object, node.Prefab->Root, m_Components, isRoot);
    }
    object.SetName(node.Name);
    Transform& transform = object.GetTransform();
    // Without a prefab the node's tag is applied even if it is just the default. With one, a tag
    // that was not given must not wipe out the prefab's, so HasTag decides; the layer follows the
    // same rule.
    if (!node.Prefab || node.HasTag) {
        object.SetTag(node.Tag);
    }
    if (!node.Prefab || node.HasLayer) {
        object.SetLayer(node.Layer);
    }
    // Position, rotation and scale are optional, so an absent one keeps what the prefab or the new
    // object already had.
    if (node.Position) {
        transform.SetLocalPosition(*node.Position);
    }
    if (node.Rotation) {
        transform.SetLocalRotation(*node.Rotation);
    }
    if (node.Scale) {
        transform.SetLocalScale(*node.Scale);
    }
    for (const ComponentData& data : node.Components) {
        std::vector<std::string> problems;
        if (auto component = registry.Create(data.Type, data.Fields, problems)) {
            object.AddComponent(std::move(component));
        } else {
            // Checked at load; only a registry changed since then gets here.
            for (const std::string& problem : problems) {
                Log::Error("node '{0}': {1}", node.Path, problem);
            }
        }
    }
    for (const AssetNode& childNode : node.Children) {
        GameObject& child = object.CreateChild(childNode.Name);
        FillObject(child, childNode, registry, false);
    }
    // The root's flag is applied by Build once the whole tree exists.
    if (!isRoot && (!node.Prefab || node.HasActive)) {
        object.SetActive(node.Active);
    } else if (!isRoot && node.Prefab) {
        object.SetActive(node.Prefab->Root.Active);
    }
}

// The parent wins when both parent and scene are given, and the result is nullptr when neither is.
// The returned pointer does not carry ownership; the object was created by its parent or the
// scene.
GameObject* AssetLoader::Build(const AssetNode& root, const ComponentRegistry& registry, Transform* parent,
                               Scene* scene) {
    GameObject* object = nullptr;
    if (parent != nullptr) {
        object = &parent->GetGameObject().CreateChild(root.Name);
    } else if (scene != nullptr) {
        object = &scene->CreateGameObject(root.Name);
    } else {
        return nullptr;
    }
    // Built switched off, so Awake and OnEnable run once every field and child exists.
    object->SetActive(false);
    FillObject(*object, root, registry, true);
    // The same choice FillObject makes for child nodes: the node's own flag if it was given,
    // otherwise that of the prefab's root.
    bool active = root.Active;
    if (root.Prefab && !root.HasActive) {
        active = root.Prefab->Root.Active;
    }
    object->SetActive(active);
    return object;
}

// Works on a prefab already loaded, so no file is read and the one asset can be built many times.
GameObject* AssetLoader::Instantiate(const PrefabAsset& prefab, Transform* parent, Scene* scene) {
    return Build(prefab.Root, m_Components, parent, scene);
}

// On failure error receives only the first problem, as LoadPrefab has already logged them all; on
// success it is left untouched.
GameObject* AssetLoader::Instantiate(std::string_view prefabName, Transform& parent, std::string* error) {
    std::vector<std::string> errors;
    auto prefab = LoadPrefab(prefabName, &errors);
    if (!prefab) {
        if (error != nullptr) {
            *error = errors.empty() ? "prefab '" + std::string(prefabName) + "' failed to load" : errors.front();
        }
        return nullptr;
    }
    return Instantiate(*prefab, &parent, nullptr);
}

GameObject* AssetLoader::Instantiate(std::string_view prefabName, Scene& scene, std::string* error) {
    std::vector<std::string> errors;
    auto prefab = LoadPrefab(prefabName, &errors);
    if (!prefab) {
        if (error != nullptr) {
            *error = errors.empty() ? "prefab '" + std::string(prefabName) + "' failed to load" : errors.front();
        }
        return nullptr;
    }
    return Instantiate(*prefab, nullptr, &scene);
}

// The asset is loaded and checked in full before the first object is created, so a failed load
// leaves the scene as it was. Roots are added to whatever the scene already holds.
bool AssetLoader::BuildScene(std::string_view sceneName, Scene& scene, std::string& error) {
    std::vector<std::string> errors;
    auto asset = LoadSceneAsset(sceneName, &errors);
    if (!asset) {
        error = errors.empty() ? "scene '" + std::string(sceneName) + "' failed to load" : errors.front();
        return false;
    }
    for (const AssetNode& root : asset->Roots) {
        Build(root, m_Components, nullptr, &scene);
    }
    return true;
}

// Assets are shared pointers, so those still held by callers or by other assets stay valid. Later
// loads read the files again and give new assets.
void AssetLoader::ClearCache() {
    m_Prefabs.clear();
    m_Scenes.clear();
    m_Layouts.clear();
}

}  // namespace platform
