#pragma once

#include "platform/entity/EntityRef.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// A transform kept across frames by something that outlives the entities (the camera rig, a HUD item). A transform
// of an entity is held through that showing: once the entity hides, its instance back in the pool or freed between
// matches, Get answers nullptr. Any other transform (a node of a scene) is held as it is and must outlive the holder.
class TransformRef {
public:
    TransformRef() = default;
    // Looks the owning entity up among the ones GameEntry::Entity shows.
    explicit TransformRef(platform::Transform* transform);

    platform::Transform* Get() const;
    // Held through an entity whose showing has ended.
    bool Gone() const { return m_Transform != nullptr && Get() == nullptr; }

private:
    platform::Transform* m_Transform = nullptr;
    platform::EntityRef m_Entity;
};

}  // namespace arena
