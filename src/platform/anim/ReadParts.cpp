/*
 * Decides which parts of a model must be posed when only certain ones are read. Reads walks a
 * subtree depth first and stops at the first hit, testing component kinds, then the name, then the
 * children.
 */
#include "platform/anim/ReadParts.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

ReadParts::ReadParts(std::vector<std::string> names) : m_Names(std::move(names)) {
    for (const std::string& name : m_Names) {
        // Shifting a 64-bit value by 64 or more is undefined, so longer names share one flag.
        if (name.size() < 64) {
            m_Lengths |= std::uint64_t{1} << name.size();
        } else {
            m_LongName = true;
        }
    }
}

bool ReadParts::Named(const std::string& name) const {
    // With names of 2 and 4 characters the mask is 20, so a 3-character name is rejected without
    // comparing strings.
    if (name.size() < 64 ? (m_Lengths & (std::uint64_t{1} << name.size())) == 0 : !m_LongName) {
        return false;
    }
    return std::find(m_Names.begin(), m_Names.end(), name) != m_Names.end();
}

bool ReadParts::Reads(const Transform& part) const {
    const GameObject& object = part.GetGameObject();
    // Colliders, agents, obstacles, cameras and nested animators all take the part's world pose.
    for (const auto& component : object.Components()) {
        if (component->Kind() != ComponentKind::Other && !component->IsDestroyed()) {
            return true;
        }
    }
    if (Named(object.Name())) {
        return true;
    }
    return std::any_of(part.Children().begin(), part.Children().end(),
                       [this](const Transform* child) { return Reads(*child); });
}

}  // namespace platform
