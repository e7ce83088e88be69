#pragma once

#include <string_view>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace arena {

class CommonButton;

// Parts of a form found by child name (direct children first, then depth first). A missing part is logged with the
// form's name and comes back as null, so a broken layout shows as an error instead of a crash.
class FormChildren {
public:
    static platform::Transform* Node(platform::Transform& root, std::string_view name) {
        platform::Transform* child = root.Find(name);
        if (child == nullptr) {
            platform::Log::Error("{0} has no child '{1}'.", root.GetGameObject().Name(), name);
        }
        return child;
    }

    template <typename T>
    static T* Get(platform::Transform& root, std::string_view name) {
        platform::Transform* child = Node(root, name);
        if (child == nullptr) {
            return nullptr;
        }
        T* part = child->GetGameObject().GetComponent<T>();
        if (part == nullptr) {
            platform::Log::Error("{0}: child '{1}' lacks the part the form needs.", root.GetGameObject().Name(), name);
        }
        return part;
    }

    // The button on the child, added when the layout gave it none.
    static CommonButton* Button(platform::Transform& root, std::string_view name);

    static void SetActive(platform::Component* part, bool active) {
        if (part != nullptr) {
            part->GetGameObject().SetActive(active);
        }
    }
};

}  // namespace arena
