/*
 * Turns a UI layout into objects under a parent. The overload that takes a name loads the layout
 * and hands it to the other one, which builds the tree, applies the rectangles and only then moves
 * the result to its real parent.
 */
#include "platform/ui/UILayoutBuilder.h"

#include "platform/assets/AssetLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

void ApplyRects(GameObject& object, const AssetNode& node) {
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &object.AddComponent<RectTransform>();
    }
    rect->Apply(node.Rect.value_or(RectData{}));
    const auto& children = object.GetTransform().Children();
    // Nodes and built children are paired by index, which relies on the loader creating children
    // in node order; the loop stops at the shorter list.
    for (std::size_t i = 0; i < node.Children.size() && i < children.size(); ++i) {
        ApplyRects(children[i]->GetGameObject(), node.Children[i]);
    }
}

}  // namespace

GameObject* UILayoutBuilder::Build(std::string_view layoutName, Transform& parent, std::string* error) {
    std::vector<std::string> errors;
    auto layout = m_Loader.LoadUILayout(layoutName, &errors);
    if (!layout) {
        if (error != nullptr) {
            // Several problems are joined as "a; b"; if none was reported, a general message keeps
            // the text from being empty.
            error->clear();
            for (const std::string& problem : errors) {
                *error += (error->empty() ? "" : "; ") + problem;
            }
            if (error->empty()) {
                *error = "UI layout '" + std::string(layoutName) + "' did not load";
            }
        }
        return nullptr;
    }
    return Build(*layout, parent);
}

GameObject* UILayoutBuilder::Build(const UILayoutAsset& layout, Transform& parent) {
    // Built under a switched-off holder, so nothing wakes before the rectangles are set.
    GameObject& holder = parent.GetGameObject().CreateChild("UILayoutHolder");
    holder.SetActive(false);
    GameObject* root = m_Loader.Build(layout.Root, m_Loader.UIComponents(), &holder.GetTransform(), nullptr);
    if (root != nullptr) {
        ApplyRects(*root, layout.Root);
        root->GetTransform().SetParent(&parent, false);
    }
    // Comes after the move, since root would go down with the holder while still its child. A
    // failed build reaches this line too.
    GameObject::DestroyImmediate(&holder);
    return root;
}

}  // namespace platform
