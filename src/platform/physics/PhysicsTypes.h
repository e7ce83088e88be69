#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/ForceMode.h"

namespace platform {

// A collider reference that carries a generation, so a stale id is detected instead of followed.
struct ColliderId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;  // 0 is never handed out

    bool IsValid() const { return Generation != 0; }
    friend bool operator==(const ColliderId&, const ColliderId&) = default;
};

enum class ShapeType { Box, Sphere, Capsule };

// Sizes in world units, already scaled by the owner. A capsule stands along the y axis of its orientation.
struct PhysicsShape {
    ShapeType Type = ShapeType::Box;
    glm::vec3 Size{1.0f};                           // box: full edge lengths [Limit: > 0]
    float Radius = 0.5f;                            // sphere, capsule [Limit: > 0]
    float Height = 2.0f;                            // capsule: full height including both caps [Limit: >= 2 * Radius]
    glm::vec3 Center{0.0f};                         // offset from the owner's pose, in the owner's local frame
    glm::quat Orientation{1.0f, 0.0f, 0.0f, 0.0f};  // turn of the shape in the owner's local frame

    static PhysicsShape Box(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f)) {
        PhysicsShape s;
        s.Type = ShapeType::Box;
        s.Size = size;
        s.Center = center;
        return s;
    }
    static PhysicsShape Sphere(float radius, const glm::vec3& center = glm::vec3(0.0f)) {
        PhysicsShape s;
        s.Type = ShapeType::Sphere;
        s.Radius = radius;
        s.Center = center;
        return s;
    }
    static PhysicsShape Capsule(float radius, float height, const glm::vec3& center = glm::vec3(0.0f)) {
        PhysicsShape s;
        s.Type = ShapeType::Capsule;
        s.Radius = radius;
        s.Height = height;
        s.Center = center;
        return s;
    }
};

// Static colliders never move on their own; kinematic ones follow the pose their owner sets each frame;
// dynamic ones are rigid bodies driven by the simulation.
enum class BodyType { Static, Kinematic, Dynamic };

struct ColliderDesc {
    PhysicsShape Shape;
    BodyType Body = BodyType::Static;
    int Layer = 0;  // [Limit: 0..31]
    bool IsTrigger = false;
    bool Active = true;
    // Someone handles this collider's trigger contacts. A pair where neither side listens is never tracked, unless
    // the simulation needs it as a contact.
    bool Listens = true;
    float Mass = 1.0f;            // dynamic bodies only [Units: kg] [Limit: > 0]
    std::int64_t UserHandle = 0;  // chosen by the owner, handed back in events and hits
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

enum class TriggerPhase { Enter, Exit };

// One overlapping pair that began or ended in a step. A is the side with the smaller user handle
// (then the smaller collider index), so the order never depends on insertion order.
struct TriggerEvent {
    TriggerPhase Phase = TriggerPhase::Enter;
    ColliderId A;
    ColliderId B;
    std::int64_t HandleA = 0;
    std::int64_t HandleB = 0;
};

struct Pose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct RaycastHit {
    ColliderId Collider;
    std::int64_t UserHandle = 0;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    float Distance = 0.0f;
};

}  // namespace platform
