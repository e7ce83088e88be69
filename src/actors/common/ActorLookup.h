#pragma once

#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace arena {

// "On the collider or a parent": the first component of type T on the collider's object or up its parents.
template <typename T>
T* FindOnSelfOrParent(const platform::Collider& collider) {
    return collider.GetGameObject().GetComponentInParent<T>();
}

// "On the collider itself": only the collider's own object.
template <typename T>
T* FindOnSelf(const platform::Collider& collider) {
    return collider.GetGameObject().GetComponent<T>();
}

}  // namespace arena
