#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/CheckContext.h"
#include "check/DataCheck.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetNode.h"
#include "platform/physics/PhysicsLayers.h"

namespace arena {

namespace {

// The children a node has once built: a nested prefab's own first, then the node's.
std::vector<const platform::AssetNode*> ChildrenOf(const platform::AssetNode& node) {
    std::vector<const platform::AssetNode*> children;
    if (node.Prefab != nullptr) {
        for (const platform::AssetNode& child : node.Prefab->Root.Children) {
            children.push_back(&child);
        }
    }
    for (const platform::AssetNode& child : node.Children) {
        children.push_back(&child);
    }
    return children;
}

// As the game looks a name up: direct children first, then depth first.
bool HasDescendant(const platform::AssetNode& node, const std::string& name) {
    const std::vector<const platform::AssetNode*> children = ChildrenOf(node);
    for (const platform::AssetNode* child : children) {
        if (child->Name == name) {
            return true;
        }
    }
    for (const platform::AssetNode* child : children) {
        if (HasDescendant(*child, name)) {
            return true;
        }
    }
    return false;
}

// A plain name anywhere below; "a/b" child by child, each step the first child of that name.
bool Found(const platform::AssetNode& node, const std::string& nameOrPath) {
    const auto slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        return HasDescendant(node, nameOrPath);
    }
    const std::string first = nameOrPath.substr(0, slash);
    for (const platform::AssetNode* child : ChildrenOf(node)) {
        if (child->Name == first) {
            const std::string rest = nameOrPath.substr(slash + 1);
            if (rest.find('/') == std::string::npos) {
                for (const platform::AssetNode* grandchild : ChildrenOf(*child)) {
                    if (grandchild->Name == rest) {
                        return true;
                    }
                }
                return false;
            }
            return Found(*child, rest);
        }
    }
    return false;
}

// In a scene a plain name may be a root or below one; a path's first part names a root.
bool FoundInScene(const platform::SceneAsset& scene, const std::string& nameOrPath) {
    const auto slash = nameOrPath.find('/');
    for (const platform::AssetNode& root : scene.Roots) {
        if (slash == std::string::npos) {
            if (root.Name == nameOrPath || HasDescendant(root, nameOrPath)) {
                return true;
            }
        } else if (root.Name == nameOrPath.substr(0, slash)) {
            platform::AssetNode holder;
            holder.Children.push_back(root);
            return Found(holder, nameOrPath);
        }
    }
    return false;
}

}  // namespace

void CheckRequiredChildren(CheckContext& context, const DataCheckOptions& options) {
    const std::filesystem::path listFile = options.RequiredChildren;
    const std::string listName = listFile.filename().string();
    std::ifstream in(listFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json list = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in.is_open() || !list.is_object()) {
        context.Report.Add(listName, 0, "the list of child names the game looks up cannot be read as a JSON object");
        return;
    }
    // Only the trees matter here, so the files are parsed, not built; what cannot parse the asset rules report.
    // The game's component types are known so that its scenes parse as they do in the game.
    platform::AssetLoader loader(platform::AssetRoot(context.AssetsDir));
    platform::AssetParser::LayerTable layers;
    for (const auto& named : platform::PhysicsLayers::Named()) {
        layers.emplace(std::string(named.Name), named.Layer);
    }
    loader.SetLayerNames(std::move(layers));
    if (options.RegisterComponents) {
        options.RegisterComponents(loader);
    }
    for (const auto& [asset, children] : list.items()) {
        const auto slash = asset.find('/');
        const std::string kind = slash == std::string::npos ? std::string() : asset.substr(0, slash);
        const std::string name = slash == std::string::npos ? asset : asset.substr(slash + 1);
        if ((kind != "Prefabs" && kind != "Scenes") || !children.is_array()) {
            context.Report.Add(listName, 0, "entry '" + asset + "' is not a Prefabs/ or Scenes/ asset with a list");
            continue;
        }
        std::vector<std::string> errors;
        std::shared_ptr<const platform::PrefabAsset> prefab;
        std::shared_ptr<const platform::SceneAsset> scene;
        if (kind == "Prefabs") {
            prefab = loader.LoadPrefab(name, &errors);
        } else {
            scene = loader.LoadSceneAsset(name, &errors);
        }
        if (prefab == nullptr && scene == nullptr) {
            continue;
        }
        for (const auto& child : children) {
            if (!child.is_string()) {
                continue;
            }
            const std::string wanted = child.get<std::string>();
            const bool found = prefab != nullptr ? Found(prefab->Root, wanted) : FoundInScene(*scene, wanted);
            if (!found) {
                context.Report.Add(asset + ".json", 0, "child '" + wanted + "' that the game looks up does not exist");
            }
        }
    }
}

}  // namespace arena
