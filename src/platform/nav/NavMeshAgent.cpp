/*
 * Walks one agent over the navigation mesh. Step locates the feet, lets Fall bring them down,
 * replans if needed, picks a speed, follows the corners and turns the transform. SetDestination
 * plans at once when a mesh is bound and otherwise sets m_Pending, which Step acts on later.
 * m_Corners holds only the corners still ahead, and m_Memo keeps the last location found so that
 * an agent nobody moved needs no new search. The mesh is held weakly, so it is locked before use.
 */
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// Closer than this to the arrival distance counts as arrived, so float rounding cannot leave a path unfinished.
constexpr float ArriveEpsilon = 1e-3f;
constexpr float Pi = 3.14159265358979f;
// Feet this close above the mesh stand on it. [Units: m]
constexpr float LandEpsilon = 1e-3f;

}  // namespace

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    // Must be compared before m_Destination is overwritten, or every call would look like a
    // repeat.
    const bool sameTarget = target == m_Destination;
    m_Destination = target;
    const std::shared_ptr<NavWorld> world = m_World.lock();
    // With no mesh the request counts as accepted: Bind carries m_Pending over and the next Step
    // that finds ground plans the path.
    if (!world) {
        m_Corners.clear();
        m_Pending = true;
        return true;
    }
    if (sameTarget && FollowsOwnPath(*world)) {
        // Asked again for the goal it is walking to (game code does so every frame): the corners left are the
        // path a new search from here would give.
        return true;
    }
    const std::optional<NavLocation> location = LocateSelf(*world);
    if (!location) {
        m_Corners.clear();
        m_Pending = false;
        m_PathStatus = NavPathStatus::Invalid;
        return false;
    }
    return PlanPath(*world, *location);
}

// The destination and the stopped flag survive, so a stopped agent given a new goal still waits
// for SetStopped(false).
void NavMeshAgent::ResetPath() {
    m_Corners.clear();
    m_Pending = false;
    m_PathStatus = NavPathStatus::Invalid;
    m_Velocity = glm::vec3(0.0f);
    m_CurrentSpeed = 0.0f;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    const std::shared_ptr<NavWorld> world = m_World.lock();
    if (!world) {
        return false;
    }
    // Searched before anything changes, so a failed warp leaves position and path as they were. A
    // successful one drops the path.
    const std::optional<NavLocation> location = world->Locate(position, world->SearchExtents(), AreaMask);
    if (!location) {
        return false;
    }
    ResetPath();
    Place(location->Position);
    m_OnMesh = true;
    return true;
}

// The corners are kept, so the agent resumes the same path when released. Step still applies
// falling and replanning meanwhile.
void NavMeshAgent::SetStopped(bool stopped) {
    m_Stopped = stopped;
    if (stopped) {
        m_Velocity = glm::vec3(0.0f);
        m_CurrentSpeed = 0.0f;
    }
}

std::vector<glm::vec3> NavMeshAgent::PathCorners() const {
    if (m_Corners.empty()) {
        return {};
    }
    std::vector<glm::vec3> corners;
    corners.reserve(m_Corners.size() + 1);
    corners.push_back(GetTransform().Position() - glm::vec3(0.0f, BaseOffset, 0.0f));
    corners.insert(corners.end(), m_Corners.begin(), m_Corners.end());
    return corners;
}

glm::vec3 NavMeshAgent::SteeringTarget() const {
    return m_Corners.empty() ? GetTransform().Position() - glm::vec3(0.0f, BaseOffset, 0.0f) : m_Corners.front();
}

// Measured along the path from the feet: from (0,0,0) through (3,0,0) to (3,0,4) it is 3 + 4 = 7.
// Zero can also mean that there is no path or that one is still pending.
float NavMeshAgent::RemainingDistance() const {
    if (m_Corners.empty()) {
        return 0.0f;
    }
    glm::vec3 previous = GetTransform().Position() - glm::vec3(0.0f, BaseOffset, 0.0f);
    float distance = 0.0f;
    for (const glm::vec3& corner : m_Corners) {
        distance += glm::distance(previous, corner);
        previous = corner;
    }
    return distance;
}

bool NavMeshAgent::ReadFields(ComponentFields& fields) {
    fields.Read("speed", Speed);
    fields.Read("minSpeed", MinSpeed);
    fields.Read("acceleration", Acceleration);
    fields.Read("angularSpeed", AngularSpeed);
    fields.Read("stoppingDistance", StoppingDistance);
    fields.Read("autoBraking", AutoBraking);
    fields.Read("baseOffset", BaseOffset);
    fields.Read("gravity", Gravity);
    fields.Read("updatePosition", UpdatePosition);
    fields.Read("updateRotation", UpdateRotation);
    // Acceleration is not checked here because Step takes zero or less as reaching the wanted
    // speed at once.
    if (Speed < 0.0f || MinSpeed < 0.0f || AngularSpeed < 0.0f || StoppingDistance < 0.0f || Gravity < 0.0f) {
        fields.Error(
            "fields 'speed', 'minSpeed', 'angularSpeed', 'stoppingDistance' and 'gravity': must not be negative");
    }
    return fields.Errors().empty();
}

void NavMeshAgent::Bind(const std::shared_ptr<NavWorld>& world) {
    if (m_World.lock() == world) {
        return;
    }
    // A new mesh (a rebuilt level): the old polygons mean nothing there, so plan again on it.
    const bool wanted = !m_Corners.empty() || m_Pending;
    m_World = world;
    // The memo is matched by revision number, and another world may carry the same number, so it
    // cannot outlive the switch.
    m_Memo = LocationMemo{};
    m_Corners.clear();
    m_Pending = wanted;
    m_OnMesh = false;
}

// The memo answers only for exactly the same feet, revision and area mask. A failed search is not
// remembered, so an agent off the mesh searches on every call.
std::optional<NavLocation> NavMeshAgent::LocateSelf(const NavWorld& world) {
    const glm::vec3 feet = GetTransform().Position() - glm::vec3(0.0f, BaseOffset, 0.0f);
    if (m_Memo.Valid && m_Memo.Feet == feet && m_Memo.Revision == world.MeshRevision() && m_Memo.Mask == AreaMask) {
        m_OnMesh = true;
        return m_Memo.Location;
    }
    std::optional<NavLocation> location = world.Locate(feet, world.SearchExtents(), AreaMask);
    m_OnMesh = location.has_value();
    m_Memo.Valid = false;
    if (location) {
        Remember(world, *location);
    }
    return location;
}

bool NavMeshAgent::FollowsOwnPath(const NavWorld& world) const {
    if (m_Pending || m_Corners.empty() || m_PathRevision != world.MeshRevision() || !m_Memo.Valid ||
        m_Memo.Revision != world.MeshRevision() || m_Memo.Mask != AreaMask) {
        return false;
    }
    // Where its own walk left it: nothing else has moved it off the path since.
    return m_Memo.Feet == GetTransform().Position() - glm::vec3(0.0f, BaseOffset, 0.0f);
}

// Reads the feet from the transform as it stands, so after a walk it must follow Place; earlier it
// would pair the old feet with the new location.
void NavMeshAgent::Remember(const NavWorld& world, const NavLocation& location) {
    m_Memo.Valid = true;
    m_Memo.Feet = GetTransform().Position() - glm::vec3(0.0f, BaseOffset, 0.0f);
    m_Memo.Revision = world.MeshRevision();
    m_Memo.Mask = AreaMask;
    m_Memo.Location = location;
}

bool NavMeshAgent::PlanPath(const NavWorld& world, const NavLocation& from) {
    // Cleared even if planning fails, so Step does not repeat a failed search every frame; the
    // agent then waits for another SetDestination.
    m_Pending = false;
    m_PathRevision = world.MeshRevision();
    NavMeshPath path;
    if (!world.CalculatePath(from.Position, m_Destination, path, AreaMask)) {
        m_Corners.clear();
        m_PathStatus = NavPathStatus::Invalid;
        return false;
    }
    m_PathStatus = path.Status;
    // The first corner is where the agent stands.
    m_Corners.assign(path.Corners.begin() + 1, path.Corners.end());
    return true;
}

void NavMeshAgent::Place(const glm::vec3& meshPosition) {
    if (UpdatePosition) {
        GetTransform().SetPosition(meshPosition + glm::vec3(0.0f, BaseOffset, 0.0f));
    }
}

void NavMeshAgent::Turn(const glm::vec3& direction, float elapseSeconds) {
    // A direction with almost no horizontal part has no usable heading, so the agent keeps facing
    // as it did.
    if (!UpdateRotation || AngularSpeed <= 0.0f || direction.x * direction.x + direction.z * direction.z < 1e-10f) {
        return;
    }
    const glm::vec3 forward = GetTransform().Forward();
    const float yaw = std::atan2(forward.x, forward.z);
    float delta = std::atan2(direction.x, direction.z) - yaw;
    // Wrapped so the agent turns the short way: from 170 to -170 degrees the raw difference is
    // -340, which becomes 20.
    while (delta > Pi) {
        delta -= 2.0f * Pi;
    }
    while (delta < -Pi) {
        delta += 2.0f * Pi;
    }
    // At 120 degrees per second, a 0.1 s step turns at most 12 degrees.
    const float maxTurn = glm::radians(AngularSpeed) * elapseSeconds;
    const float turned = yaw + std::clamp(delta, -maxTurn, maxTurn);
    // Built from yaw alone, so any pitch or roll the transform had is dropped.
    GetTransform().SetRotation(glm::angleAxis(turned, glm::vec3(0.0f, 1.0f, 0.0f)));
}

// Returns true while the agent is in the air and also on the step in which it lands, so Step does
// no walking in either case. False means there is nothing to fall to or the feet are already down.
bool NavMeshAgent::Fall(const NavWorld& world, const std::optional<NavLocation>& ground, float elapseSeconds) {
    // Written as negated comparisons so that NaN is turned away too.
    if (!(Gravity > 0.0f) || !(elapseSeconds > 0.0f) || !(FallSearchDepth > 0.0f)) {
        m_FallSpeed = 0.0f;
        return false;
    }
    const glm::vec3 feet = GetTransform().Position() - glm::vec3(0.0f, BaseOffset, 0.0f);
    std::optional<NavLocation> below = ground;
    if (!below) {
        // Straight down only: a column under the feet, as deep as the search allows.
        const float radius = std::min(world.SearchExtents().x, 0.5f);
        const glm::vec3 half(radius, FallSearchDepth * 0.5f, radius);
        // Centre and half height are both half the depth, so the box starts at the feet: a depth
        // of 10 puts the centre 5 below and reaches from 0 to 10 down.
        below = world.Locate(feet - glm::vec3(0.0f, FallSearchDepth * 0.5f, 0.0f), half, AreaMask);
    }
    if (!below || feet.y - below->Position.y <= LandEpsilon) {
        m_FallSpeed = 0.0f;
        return false;
    }
    // Speed grows before the drop is taken: with gravity 10 and steps of 0.1 s, the first drop is
    // 0.1 and the second 0.2.
    m_FallSpeed += Gravity * elapseSeconds;
    const float drop = m_FallSpeed * elapseSeconds;
    // A drop that would pass the mesh ends on it, so a long frame cannot carry the agent through
    // the ground.
    if (feet.y - drop <= below->Position.y) {
        // Landed: standing on the mesh from now on.
        m_FallSpeed = 0.0f;
        m_Velocity = glm::vec3(0.0f);
        Place(below->Position);
        m_OnMesh = true;
        return true;
    }
    m_Velocity = glm::vec3(0.0f, -m_FallSpeed, 0.0f);
    // LocateSelf may have set this to true, since its search box also reaches mesh below feet that
    // are still in the air.
    m_OnMesh = false;
    if (UpdatePosition) {
        GetTransform().SetPosition(feet + glm::vec3(0.0f, BaseOffset - drop, 0.0f));
    }
    return true;
}

void NavMeshAgent::Step(float elapseSeconds) {
    const std::shared_ptr<NavWorld> world = m_World.lock();
    if (!world) {
        m_OnMesh = false;
        m_Velocity = glm::vec3(0.0f);
        return;
    }
    const std::optional<NavLocation> location = LocateSelf(*world);
    if (!location) {
        m_Velocity = glm::vec3(0.0f);
        m_CurrentSpeed = 0.0f;
        Fall(*world, std::nullopt, elapseSeconds);
        return;
    }
    // Still in the air over the mesh: no walking until the feet are down.
    if (Fall(*world, location, elapseSeconds)) {
        m_CurrentSpeed = 0.0f;
        return;
    }
    // A changed revision means the corners were planned on an older mesh. This comes before the
    // stopped check, so a halted agent also keeps a current path.
    if (m_Pending || (!m_Corners.empty() && m_PathRevision != world->MeshRevision())) {
        PlanPath(*world, *location);
    }
    if (m_Corners.empty() || m_Stopped || Speed <= 0.0f || !(elapseSeconds > 0.0f)) {
        m_Velocity = glm::vec3(0.0f);
        m_CurrentSpeed = 0.0f;
        return;
    }

    const glm::vec3 start = location->Position;
    float remaining = 0.0f;
    glm::vec3 previous = start;
    for (const glm::vec3& corner : m_Corners) {
        remaining += glm::distance(previous, corner);
        previous = corner;
    }
    const float stopAt = std::max(StoppingDistance, 0.0f);
    if (remaining <= stopAt + ArriveEpsilon) {
        ResetPath();
        return;
    }

    // Capped at Speed because std::clamp below needs its lower bound not to exceed the upper one.
    const float lowest = std::min(std::max(MinSpeed, 0.0f), Speed);
    float wanted = Speed;
    if (AutoBraking && Acceleration > 0.0f) {
        // The highest speed from which the agent can still brake to zero in the distance left:
        // with acceleration 8 and 1 m to go, sqrt(16) = 4 m/s.
        wanted = std::min(wanted, std::sqrt(2.0f * Acceleration * (remaining - stopAt)));
    }
    wanted = std::max(wanted, lowest);
    if (Acceleration > 0.0f) {
        const float change = Acceleration * elapseSeconds;
        m_CurrentSpeed = std::clamp(wanted, m_CurrentSpeed - change, m_CurrentSpeed + change);
    } else {
        m_CurrentSpeed = wanted;
    }
    // Lifts a starting agent straight to the minimum speed instead of letting it accelerate from
    // zero.
    m_CurrentSpeed = std::clamp(m_CurrentSpeed, lowest, Speed);

    // Walk the corners; a fast agent may pass several in one frame.
    float step = std::min(m_CurrentSpeed * elapseSeconds, remaining - stopAt);
    glm::vec3 point = start;
    std::size_t passed = 0;
    // With a step of 5 and corners 2 and then 4 further on, the first is passed and the remaining
    // 3 cover three quarters of the next leg.
    while (step > 0.0f && passed < m_Corners.size()) {
        const float toCorner = glm::distance(point, m_Corners[passed]);
        // Also passes a corner at zero distance, so the division below never has a zero divisor.
        if (toCorner <= step) {
            point = m_Corners[passed];
            step -= toCorner;
            ++passed;
        } else {
            point += (m_Corners[passed] - point) * (step / toCorner);
            step = 0.0f;
        }
    }
    // The agent is placed where this walk ends, not at point, so velocity and turning follow the
    // movement the mesh allowed.
    const NavLocation moved = world->MoveAlongSurface(*location, point, AreaMask);
    m_Corners.erase(m_Corners.begin(), m_Corners.begin() + static_cast<std::ptrdiff_t>(passed));

    const glm::vec3 travelled = moved.Position - start;
    m_Velocity = travelled / elapseSeconds;
    Place(moved.Position);
    if (UpdatePosition) {
        // The walk ended on a known polygon; the next search from these feet would find it again.
        Remember(*world, moved);
    }
    Turn(travelled, elapseSeconds);
    // The straight line travelled is shorter than a path bent round a corner, so arrival may be
    // noticed only by the check in the next Step. m_PathStatus is kept here, unlike in ResetPath.
    if (m_Corners.empty() || remaining - glm::length(travelled) <= stopAt + ArriveEpsilon) {
        // Arrived: standing still from now on.
        m_Corners.clear();
        m_CurrentSpeed = 0.0f;
        m_Velocity = glm::vec3(0.0f);
    }
}

}  // namespace platform
