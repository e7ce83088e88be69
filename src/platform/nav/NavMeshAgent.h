#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavTypes.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Component.h"

namespace platform {

// A walker on the navigation mesh. NavSystem::Update moves it each frame (scaled frame time) along the corners of
// its path and writes its object's position and yaw. Agents do not avoid each other: players must be able to
// bump. Stopping keeps the path; resuming walks on from where the agent stands.
class NavMeshAgent : public Component {
public:
    NavMeshAgent() : Component(ComponentKind::NavAgent) {}

    float Speed = 3.5f;             // top walking speed [Limit: >= 0] [Units: m/s]
    float MinSpeed = 0.0f;          // lowest speed while walking a path, braking included [Units: m/s]
    float Acceleration = 8.0f;      // speed change; <= 0 reaches Speed at once [Units: m/s^2]
    float AngularSpeed = 120.0f;    // turning rate; 0 keeps the facing [Limit: >= 0] [Units: degrees/s]
    float StoppingDistance = 0.0f;  // arrival distance from the goal [Limit: >= 0] [Units: m]
    bool AutoBraking = true;        // slow down towards the goal instead of arriving at full speed
    float BaseOffset = 0.0f;        // object pivot height above the mesh [Units: m]
    // An agent above the mesh falls at this acceleration until it stands on it (a character dropped into the
    // level); 0 leaves an agent off the mesh where it is. [Limit: >= 0] [Units: m/s^2]
    float Gravity = 0.0f;
    // How far below itself a falling agent looks for the mesh. [Limit: > 0] [Units: m]
    float FallSearchDepth = 100.0f;
    NavAreaMask AreaMask = NavAllAreas;
    bool UpdatePosition = true;
    bool UpdateRotation = true;

    // Asks for a path to target (its nearest mesh point). False when the agent is on a mesh and no path to target
    // exists; before the agent has a mesh the request waits and true is returned.
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& Destination() const { return m_Destination; }
    // Forgets the path (the destination stays as it was).
    void ResetPath();
    // Moves the agent to the mesh point nearest to position and drops its path. False (nothing changes) when
    // there is no mesh point within reach.
    bool Warp(const glm::vec3& position);

    bool IsStopped() const { return m_Stopped; }
    void SetStopped(bool stopped);

    // Following a path that it has not finished (arrival ends it).
    bool HasPath() const { return !m_Corners.empty(); }
    bool PathPending() const { return m_Pending; }
    NavPathStatus PathStatus() const { return m_PathStatus; }
    // Corners still ahead, the agent's own position first.
    std::vector<glm::vec3> PathCorners() const;
    glm::vec3 SteeringTarget() const;
    // Along the path; 0 without one.
    float RemainingDistance() const;
    // Standing on a mesh (the grounded test): set by every move, Warp and SetDestination.
    bool IsOnNavMesh() const { return m_OnMesh; }
    bool IsFalling() const { return m_FallSpeed > 0.0f; }
    const glm::vec3& Velocity() const { return m_Velocity; }

    bool ReadFields(ComponentFields& fields) override;

private:
    friend class NavSystem;

    void Bind(const std::shared_ptr<NavWorld>& world);
    void Step(float elapseSeconds);
    std::optional<NavLocation> LocateSelf(const NavWorld& world);
    bool PlanPath(const NavWorld& world, const NavLocation& from);
    void Place(const glm::vec3& meshPosition);
    void Turn(const glm::vec3& direction, float elapseSeconds);
    // With gravity, drops an agent whose feet are above the mesh (ground: the mesh point found, else searched
    // below). True while it falls or when it landed this step.
    bool Fall(const NavWorld& world, const std::optional<NavLocation>& ground, float elapseSeconds);
    void Remember(const NavWorld& world, const NavLocation& location);
    bool FollowsOwnPath(const NavWorld& world) const;

    // Where the agent last stood on the mesh: an agent that has not moved since needs no new search.
    struct LocationMemo {
        bool Valid = false;
        glm::vec3 Feet{0.0f};
        std::uint64_t Revision = 0;
        NavAreaMask Mask = 0;
        NavLocation Location;
    };

    std::weak_ptr<NavWorld> m_World;
    glm::vec3 m_Destination{0.0f};
    std::vector<glm::vec3> m_Corners;  // still ahead, in order
    NavPathStatus m_PathStatus = NavPathStatus::Invalid;
    std::uint64_t m_PathRevision = 0;
    glm::vec3 m_Velocity{0.0f};
    float m_CurrentSpeed = 0.0f;
    float m_FallSpeed = 0.0f;  // [Units: m/s]
    bool m_Pending = false;
    bool m_Stopped = false;
    bool m_OnMesh = false;
    LocationMemo m_Memo;
};

}  // namespace platform
