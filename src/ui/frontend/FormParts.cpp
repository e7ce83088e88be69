/*
 * Finds named children of a form and the text or button on them, logging what is missing under the
 * owner name the caller passes. Both typed lookups go through Find, so a missing child is logged
 * once, there, and they just return null.
 */
#include "ui/frontend/FormParts.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"

namespace arena {

platform::Transform* FormParts::Find(platform::Transform& root, std::string_view owner, std::string_view child) {
    platform::Transform* found = root.Find(child);
    if (found == nullptr) {
        platform::Log::Error("{0} has no child '{1}'.", std::string(owner), std::string(child));
    }
    return found;
}

platform::Text* FormParts::FindText(platform::Transform& root, std::string_view owner, std::string_view child) {
    platform::Transform* node = Find(root, owner, child);
    if (node == nullptr) {
        return nullptr;
    }
    auto* text = node->GetGameObject().GetComponent<platform::Text>();
    if (text == nullptr) {
        // The child exists but has no text component, a different layout mistake from a missing
        // child, so it gets its own message.
        platform::Log::Error("{0}: child '{1}' has no text.", std::string(owner), std::string(child));
    }
    return text;
}

CommonButton* FormParts::FindButton(platform::Transform& root, std::string_view owner, std::string_view child) {
    platform::Transform* node = Find(root, owner, child);
    if (node == nullptr) {
        return nullptr;
    }
    auto* button = node->GetGameObject().GetComponent<CommonButton>();
    // Null therefore means only that the child is missing; a child without a button is given one.
    return button != nullptr ? button : &node->GetGameObject().AddComponent<CommonButton>();
}

}  // namespace arena
