/*
 * Looks up a named node below a root and, for images and texts, goes on to that node's component.
 * An absent node gives nullptr instead of being dereferenced, so callers test the pointer before
 * using it.
 */
#include "ui/match/HUDNodes.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace arena {

platform::Transform* HUDNodes::Find(platform::Transform& root, std::string_view name) {
    return root.Find(name);
}

platform::Image* HUDNodes::FindImage(platform::Transform& root, std::string_view name) {
    platform::Transform* node = Find(root, name);
    return node != nullptr ? node->GetGameObject().GetComponent<platform::Image>() : nullptr;
}

platform::Text* HUDNodes::FindText(platform::Transform& root, std::string_view name) {
    platform::Transform* node = Find(root, name);
    return node != nullptr ? node->GetGameObject().GetComponent<platform::Text>() : nullptr;
}

}  // namespace arena
