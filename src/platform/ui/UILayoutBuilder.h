#pragma once

#include <string>
#include <string_view>

namespace platform {

class AssetLoader;
class GameObject;
class Transform;
struct UILayoutAsset;

// Builds UI layouts into object trees: every node gets a RectTransform from its "rect" (defaults when it has
// none) before any component of the tree wakes, so widgets can read their rectangles in Awake.
class UILayoutBuilder {
public:
    explicit UILayoutBuilder(AssetLoader& loader) : m_Loader(loader) {}

    // The layout "UI/<name>.json" under parent; nullptr and the reason when it does not load.
    GameObject* Build(std::string_view layoutName, Transform& parent, std::string* error = nullptr);
    GameObject* Build(const UILayoutAsset& layout, Transform& parent);

private:
    AssetLoader& m_Loader;
};

}  // namespace platform
