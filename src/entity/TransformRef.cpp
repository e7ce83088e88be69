/*
 * Remembers a transform together with the entity that owned it at construction, and hands it out
 * only while the entity manager still resolves that entity.
 */
#include "entity/TransformRef.h"

#include "entry/GameEntry.h"
#include "platform/entity/EntityInstance.h"
#include "platform/entity/EntityManager.h"

namespace arena {

TransformRef::TransformRef(platform::Transform* transform) : m_Transform(transform) {
    if (transform != nullptr) {
        if (const platform::EntityInstance* owner = GameEntry::Entity->FindOwner(*transform)) {
            m_Entity = owner->Ref();
        }
    }
}

platform::Transform* TransformRef::Get() const {
    // Ownerless or null transforms come back unchecked.
    if (m_Entity.IsNull()) {
        return m_Transform;
    }
    const bool shown = GameEntry::Entity->Resolve(m_Entity) != nullptr;
    return shown ? m_Transform : nullptr;
}

}  // namespace arena
