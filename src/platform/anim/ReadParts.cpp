#include "platform/anim/ReadParts.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

ReadParts::ReadParts(std::vector<std::string> names) : m_Names(std::move(names)) {}

bool ReadParts::Reads(const Transform& part) const {
    const GameObject& object = part.GetGameObject();
    if (std::find(m_Names.begin(), m_Names.end(), object.Name()) != m_Names.end()) {
        return true;
    }
    // Colliders, agents, obstacles, cameras and nested animators all take the part's world pose.
    for (const auto& component : object.Components()) {
        if (component->Kind() != ComponentKind::Other && !component->IsDestroyed()) {
            return true;
        }
    }
    return std::any_of(part.Children().begin(), part.Children().end(),
                       [this](const Transform* child) { return Reads(*child); });
}

}  // namespace platform
