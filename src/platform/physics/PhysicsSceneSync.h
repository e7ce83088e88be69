#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/CachedCast.h"
#include "platform/scene/ColliderListener.h"

namespace platform {

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Scene;
class SceneManager;

// A collider's shape fields as set on the component (before scaling).
struct ColliderGeometry {
    int Shape = -1;
    glm::vec3 Center{0.0f};
    glm::vec3 Size{0.0f};
    float Radius = 0.0f;
    float Height = 0.0f;
    int Direction = 0;

    static ColliderGeometry Of(const Collider& collider);
};

struct SceneRaycastHit {
    Collider* Hit = nullptr;  // alive when returned; use it at once, the scene may change
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    float Distance = 0.0f;
};

// Mirrors the colliders and rigid bodies of the active objects of every loaded scene into a PhysicsWorld, once per
// fixed step, and sends the trigger contacts back to the objects' components.
//
// Each Step: objects that appeared are added, moved or changed ones updated, those no longer found removed; queued
// rigid-body requests are applied; the world steps; dynamic bodies write their pose and velocities back to their
// objects; then the step's trigger enters and exits go to every component of both objects, in the world's order.
// A collider that is disabled, deactivated or destroyed ends its pairs at once, while both objects still exist,
// so every enter is matched by exactly one exit and no pointer outlives its collider.
//
// A Rigidbody drives the first enabled collider of its own object; further colliders of that object, and colliders
// without one, follow their transforms as kinematic bodies.
class PhysicsSceneSync final : public ColliderListener {
public:
    PhysicsSceneSync(PhysicsWorld& world, SceneManager& scenes);
    ~PhysicsSceneSync() override;
    PhysicsSceneSync(const PhysicsSceneSync&) = delete;
    PhysicsSceneSync& operator=(const PhysicsSceneSync&) = delete;

    void Step(float dt = PhysicsWorld::FixedStep);

    // A scene that the scene manager does not hold (the entity manager's instance scene) is mirrored as well.
    // The scene must outlive the watch; UnwatchScene ends it.
    void WatchScene(Scene& scene);
    void UnwatchScene(Scene& scene);

    // Against the colliders as of the last step.
    std::optional<SceneRaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           std::uint32_t layerMask = PhysicsLayers::AllLayers,
                                           bool hitTriggers = true) const;
    std::vector<SceneRaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask = PhysicsLayers::AllLayers,
                                            bool hitTriggers = true) const;

    int MirroredCount() const { return static_cast<int>(m_BySource.size()); }
    // Invalid when the collider is not mirrored.
    ColliderId GetColliderId(const Collider& collider) const;
    bool IsOverlapping(const Collider& a, const Collider& b) const;
    PhysicsWorld& World() { return m_World; }

    void ColliderLeaving(Collider& collider) override;
    void ColliderFreed(Collider& collider) override;
    void ColliderChanged(Collider& collider) override;

private:
    struct Entry {
        Collider* Source = nullptr;  // nullptr: the slot is free
        ColliderId Id;
        std::int64_t Handle = 0;
        std::uint64_t SeenStep = 0;
        std::uint32_t WalkIndex = 0;  // its place in the last full walk
        bool Queued = false;          // it told of a change since its last update
        bool Leaving = false;
        // What the world was last told, to send only changes.
        Rigidbody* Body = nullptr;  // compared, never followed without looking it up again
        BodyType Type = BodyType::Kinematic;
        int Layer = 0;
        bool IsTrigger = false;
        bool Listens = false;
        PhysicsShape Shape;
        // The collider's own fields and its transform's change stamp when the shape and pose were last sent:
        // while both hold, neither needs computing again.
        ColliderGeometry Geometry;
        std::uint64_t TransformStamp = 0;
        float Mass = 1.0f;
        bool UseGravity = true;
        float Drag = 0.0f;
        float AngularDrag = 0.0f;
        bool FreezeRotation = false;
        glm::vec3 Position{0.0f};  // of the transform
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 BodyPosition{0.0f};  // of the world body, last written to the transform
        glm::quat BodyRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 Velocity{0.0f};  // last written to the Rigidbody
        glm::vec3 AngularVelocity{0.0f};
        std::vector<std::int64_t> Partners;  // handles of the overlapping colliders, sorted
    };

    // An active object with a collider or a rigid body. Its components, and which of them are enabled, stay put
    // until the scene's structure changes.
    struct PhysicsObject {
        Rigidbody* Body = nullptr;  // the first one not destroyed
        std::uint32_t FirstCollider = 0;
        std::uint32_t ColliderCount = 0;  // the enabled ones, in component order, in the members' Colliders
        bool Listens = false;             // a component of the object handles trigger contacts

        bool operator==(const PhysicsObject&) const = default;
    };
    // The physics objects of one scene in hierarchy order, as of a structure version of the scene.
    struct SceneMembers {
        Scene* Source = nullptr;
        std::uint64_t Version = 0;
        std::vector<PhysicsObject> Objects;
        std::vector<Collider*> Colliders;
    };

    // A rigid body's object as of the last full walk: its settings are plain fields, so it is looked at every step.
    struct BodyVisit {
        Rigidbody* Body = nullptr;
        std::int64_t DrivenSlot = -1;  // the entry of the collider it drives, if any
    };

    void Sync();
    bool Walked(const std::vector<Scene*>& scenes) const;
    void WalkEverything();
    void UpdateChanged();
    void Visit(const PhysicsObject& object, const std::vector<Collider*>& colliders);
    void Collect(const Scene& scene, SceneMembers& members);
    std::int64_t Mirror(Collider& collider, Rigidbody* body, bool listens);
    std::uint32_t Create(Collider& collider, Rigidbody* body, bool listens);
    void Update(std::uint32_t slot, Rigidbody* body, bool listens);
    void ApplyBodySettings(Entry& entry, Rigidbody& body, bool force);
    void ApplyRequests(Entry& entry, Rigidbody& body);
    void WriteBack();
    Rigidbody* BodyOf(const GameObject& object);
    void Dispatch(const TriggerEvent& event);
    void Leave(std::uint32_t slot);
    void Release(std::uint32_t slot);
    void Send(std::int64_t receiverHandle, std::int64_t otherHandle, bool enter);
    std::optional<std::uint32_t> FindHandle(std::int64_t handle) const;
    bool ArePartners(std::int64_t a, std::int64_t b) const;
    std::optional<SceneRaycastHit> ToSceneHit(const RaycastHit& hit) const;

    PhysicsWorld& m_World;
    SceneManager& m_Scenes;
    std::vector<Entry> m_Entries;
    std::vector<Scene*> m_Watched;
    std::vector<SceneMembers> m_Members;      // in walk order; a scene's list is refiltered only when it changed
    std::vector<SceneMembers> m_NextMembers;  // last step's lists once moved from; kept for their capacity
    SceneMembers m_Fresh;                     // a changed scene's list, collected to compare; kept for its capacity
    std::vector<Scene*> m_SceneScratch;
    std::vector<std::uint32_t> m_FreeSlots;
    // Lookups only; nothing iterates these, so their order never shows.
    std::unordered_map<const Collider*, std::uint32_t> m_BySource;
    std::unordered_map<std::int64_t, std::uint32_t> m_ByHandle;
    // The walk meets the colliders in the same order step after step: the slots in last step's order are tried
    // before the lookup.
    std::vector<std::uint32_t> m_WalkOrder;
    std::vector<std::uint32_t> m_NextWalkOrder;
    std::size_t m_WalkCursor = 0;
    // Between structure changes a step updates only the entries that told of a change, and the bodies.
    std::vector<std::pair<const Scene*, std::uint64_t>> m_WalkedScenes;  // scenes and versions of the last full walk
    std::uint64_t m_EntriesVersion = 0;                 // changes whenever an entry is created or released
    std::uint64_t m_WalkedEntries = ~std::uint64_t{0};  // m_EntriesVersion after the last full walk
    std::vector<std::uint32_t> m_Queued;
    std::vector<BodyVisit> m_BodyVisits;
    std::vector<std::uint32_t> m_Changed;  // scratch
    std::vector<TriggerEvent> m_Events;    // this step's trigger events while they are sent
    // Component types seen so far and what they are, so the walk needs no cast per component.
    CachedCast<Collider> m_AsCollider;
    CachedCast<Rigidbody> m_AsRigidbody;
    std::int64_t m_NextHandle = 0;
    std::uint64_t m_StepCount = 0;
    bool m_Stepping = false;
    int m_CallbackDepth = 0;
};

}  // namespace platform
