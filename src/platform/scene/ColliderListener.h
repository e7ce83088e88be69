#pragma once

namespace platform {

class Collider;

// Whoever mirrors a collider elsewhere (the physics world) hears when it changes, when it stops taking part and when it
// is freed, so it can end the collider's contacts while both sides still exist and never keep a pointer past its life.
class ColliderListener {
public:
    virtual ~ColliderListener() = default;
    // The collider was disabled, or its object deactivated or destroyed; its object is still intact.
    virtual void ColliderLeaving(Collider& collider) = 0;
    // The collider is being freed; only its address may be used.
    virtual void ColliderFreed(Collider& collider) = 0;
    // One of its fields was set (perhaps to what it held), or its object moved or changed layer.
    virtual void ColliderChanged(Collider& collider) = 0;
};

}  // namespace platform
