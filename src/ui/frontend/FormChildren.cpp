/*
 * Gets the CommonButton of a named child, adding one if needed; the result is null only when the
 * child is missing, which Node logs.
 */
#include "ui/frontend/FormChildren.h"

#include "ui/frontend/CommonButton.h"

namespace arena {

CommonButton* FormChildren::Button(platform::Transform& root, std::string_view name) {
    platform::Transform* child = Node(root, name);
    if (child == nullptr) {
        return nullptr;
    }
    auto* button = child->GetGameObject().GetComponent<CommonButton>();
    return button != nullptr ? button : &child->GetGameObject().AddComponent<CommonButton>();
}

}  // namespace arena
