#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsTypes.h"

namespace platform {

// The collision world on Bullet: box, sphere and capsule colliders that are static, kinematic or dynamic, trigger
// volumes with enter/exit pairs, a 32x32 layer collision matrix and ray casts. It knows nothing of scene objects:
// owners refer to colliders by ColliderId and get their own UserHandle back in events and hits.
//
// Trigger pairs are decided by exact shape tests (touching counts; against spheres and capsules a box keeps the
// rounded edges of its collision margin), never by contact points; only solid pairs with a dynamic body reach
// Bullet's narrowphase and solver. Trigger events are computed after each Step and delivered to the callback inside
// that Step. Colliders may be
// created, changed or destroyed from the callback; destroying one there skips its remaining enters of that step.
// A pair whose collider is destroyed or deactivated ends with an exit in the next step, so every delivered
// enter is matched by exactly one exit.
class PhysicsWorld {
public:
    using TriggerCallback = std::function<void(const TriggerEvent&)>;

    static constexpr float FixedStep = 0.02f;  // [Units: s]

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    ColliderId CreateCollider(const ColliderDesc& desc);
    bool DestroyCollider(ColliderId id);
    bool IsAlive(ColliderId id) const;
    int ColliderCount() const;

    bool SetPose(ColliderId id, const glm::vec3& position, const glm::quat& rotation);
    std::optional<Pose> GetPose(ColliderId id) const;
    bool SetActive(ColliderId id, bool active);
    bool IsActive(ColliderId id) const;
    bool SetTrigger(ColliderId id, bool trigger);
    bool IsTrigger(ColliderId id) const;
    bool SetLayer(ColliderId id, int layer);
    bool SetListens(ColliderId id, bool listens);
    bool Listens(ColliderId id) const;
    int GetLayer(ColliderId id) const;  // -1 for a stale id
    bool SetShape(ColliderId id, const PhysicsShape& shape);
    std::optional<PhysicsShape> GetShape(ColliderId id) const;
    std::optional<std::int64_t> GetUserHandle(ColliderId id) const;

    // Turning a collider into a dynamic body adds a rigid body; turning it back destroys the body (velocities
    // are dropped) and leaves the collider where the body was.
    bool SetBodyType(ColliderId id, BodyType type, float mass = 1.0f);
    std::optional<BodyType> GetBodyType(ColliderId id) const;

    // Rigid-body operations; they return false (and do nothing) for colliders that are not dynamic.
    bool SetVelocity(ColliderId id, const glm::vec3& velocity);
    glm::vec3 GetVelocity(ColliderId id) const;
    bool SetAngularVelocity(ColliderId id, const glm::vec3& velocity);
    glm::vec3 GetAngularVelocity(ColliderId id) const;
    bool AddForce(ColliderId id, const glm::vec3& force, ForceMode mode = ForceMode::Force);
    bool AddTorque(ColliderId id, const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    bool SetUseGravity(ColliderId id, bool useGravity);
    bool SetMass(ColliderId id, float mass);  // keeps the velocities
    // Fractions of the velocity lost per second [Limit: 0..1].
    bool SetDamping(ColliderId id, float linear, float angular);
    bool SetFreezeRotation(ColliderId id, bool freeze);
    bool WakeUp(ColliderId id);
    bool Sleep(ColliderId id);
    bool IsSleeping(ColliderId id) const;

    void SetGravity(const glm::vec3& gravity);
    glm::vec3 GetGravity() const { return m_Gravity; }

    // Symmetric: SetLayerCollision(a, b, x) also sets (b, a). Every pair of layers collides by default.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    std::uint32_t GetLayerCollisionMask(int layer) const;

    // Advances the simulation by one step of dt seconds, then reports the trigger pairs that began or ended.
    void Step(float dt = FixedStep);
    void SetTriggerCallback(TriggerCallback callback) { m_OnTrigger = std::move(callback); }
    // The events of the last Step, in delivery order (enters skipped because of a destroy are left out).
    const std::vector<TriggerEvent>& LastTriggerEvents() const { return m_LastEvents; }
    bool IsOverlapping(ColliderId a, ColliderId b) const;

    // First active collider hit on the segment origin + direction * [0, maxDistance] whose layer is in layerMask.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask = PhysicsLayers::AllLayers,
                                      bool hitTriggers = true) const;
    // Every such collider, nearest first (equal distances by user handle, then collider index).
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       std::uint32_t layerMask = PhysicsLayers::AllLayers,
                                       bool hitTriggers = true) const;

    // Removes every collider without reporting exits.
    void Clear();

private:
    struct Impl;
    struct Record;

    Record* Find(ColliderId id);
    const Record* Find(ColliderId id) const;
    Record* FindDynamic(ColliderId id);
    void Attach(Record& record);
    void Detach(Record& record);
    void Reattach(Record& record);
    void Release(std::uint32_t index);
    void ApplyBodyType(Record& record);
    void CollectOverlaps();
    void Deliver(std::vector<TriggerEvent> events);
    std::optional<RaycastHit> MakeHit(const void* object, const glm::vec3& point, const glm::vec3& normal,
                                      float distance) const;

    std::unique_ptr<Impl> m_Impl;
    std::array<std::uint32_t, PhysicsLayers::Count> m_Matrix{};
    glm::vec3 m_Gravity{0.0f, -9.81f, 0.0f};
    TriggerCallback m_OnTrigger;
    std::vector<TriggerEvent> m_LastEvents;
    std::vector<std::uint32_t> m_PendingRelease;
    bool m_Delivering = false;
};

}  // namespace platform
