/*
 * Keeps one navigation mesh for the active level, replaces it as scenes load and unload, and
 * drives the agents and carving obstacles that live on it. Scene manager callbacks lead to
 * BuildFrom or DropWorld, which swap or remove the world and raise the built and cleared events.
 * Update gathers the live components of the watched scenes, applies obstacle changes to the mesh
 * and then steps the agents, so they walk on a mesh that already has this frame's holes. Queries
 * go on to the world, or are answered with nothing while there is none. The revision counter rises
 * on every build, drop and carve.
 */
#include "platform/nav/NavSystem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/base/Log.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSceneGeometry.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/NavMeshObstacle.h"
#include "platform/scene/SceneManager.h"

namespace platform {

namespace {

// Smaller changes of a carving obstacle keep its old hole: re-carving costs a tile rebuild.
constexpr float MoveThreshold = 0.1f;     // [Units: m]
constexpr float ResizeThreshold = 0.01f;  // [Units: m]
constexpr float TurnThreshold = 0.01f;    // [Units: radians]

// Puts an obstacle into world space. The absolute scale keeps sizes positive under mirrored
// transforms. Fields of the other shape keep their defaults, so Differs finds them equal.
NavObstacleDesc Describe(const NavMeshObstacle& obstacle) {
    const Transform& transform = obstacle.GetTransform();
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    NavObstacleDesc desc;
    desc.Center = transform.TransformPoint(obstacle.Center);
    if (obstacle.Shape == ObstacleShape::Box) {
        desc.Shape = NavObstacleDesc::Kind::Box;
        desc.HalfExtents = glm::abs(obstacle.Size) * scale * 0.5f;
        const glm::vec3 right = transform.Right();
        // Inverts the (cos, 0, -sin) convention of NavObstacleDesc: a right axis of (0, 0, -1)
        // gives atan2(1, 0), a quarter turn.
        desc.Yaw = std::atan2(-right.z, right.x);
    } else {
        desc.Shape = NavObstacleDesc::Kind::Cylinder;
        // The shape stays round under uneven scale by taking the larger horizontal factor: radius
        // 0.5 with scale (2, 1, 3) becomes 1.5.
        desc.Radius = obstacle.Radius * std::max(scale.x, scale.z);
        desc.Height = obstacle.Height * scale.y;
    }
    return desc;
}

bool Differs(const NavObstacleDesc& a, const NavObstacleDesc& b) {
    return a.Shape != b.Shape || glm::distance(a.Center, b.Center) > MoveThreshold ||
           glm::any(glm::greaterThan(glm::abs(a.HalfExtents - b.HalfExtents), glm::vec3(ResizeThreshold))) ||
           std::abs(a.Yaw - b.Yaw) > TurnThreshold || std::abs(a.Radius - b.Radius) > ResizeThreshold ||
           std::abs(a.Height - b.Height) > ResizeThreshold;
}

}  // namespace

struct NavSystem::ObstacleRecord {
    NavMeshObstacle* Component = nullptr;  // compared only, never followed: the record dies with the component
    // 0 while the obstacle has no hole; Refresh then takes neither early return and tries to add
    // it again.
    NavObstacleId Id = 0;
    NavObstacleDesc Desc;
    // Holds the log to one warning for as long as this record is carried over, although adding is
    // retried every frame.
    bool Warned = false;
    // What the last description was worked out from: while the transform and the fields stand, so does the answer.
    std::uint64_t SeenStamp = 0;
    ObstacleShape SeenShape = ObstacleShape::Box;
    glm::vec3 SeenCenter{0.0f};
    glm::vec3 SeenSize{0.0f};
    float SeenRadius = 0.0f;
    float SeenHeight = 0.0f;

    // Compares exactly, without the thresholds of Differs: this only decides whether Describe has
    // to run again, not whether the hole moves.
    bool SameAsSeen(const NavMeshObstacle& obstacle) const {
        return obstacle.GetTransform().ChangeStamp() == SeenStamp && obstacle.Shape == SeenShape &&
               obstacle.Center == SeenCenter && obstacle.Size == SeenSize && obstacle.Radius == SeenRadius &&
               obstacle.Height == SeenHeight;
    }
    void See(const NavMeshObstacle& obstacle) {
        SeenStamp = obstacle.GetTransform().ChangeStamp();
        SeenShape = obstacle.Shape;
        SeenCenter = obstacle.Center;
        SeenSize = obstacle.Size;
        SeenRadius = obstacle.Radius;
        SeenHeight = obstacle.Height;
    }
};

NavSystem::NavSystem(NavBuildSettings settings) : m_Settings(settings) {}

// The handlers capture this, so they have to be removed before the object is gone. A scene manager
// still attached must be alive here.
NavSystem::~NavSystem() {
    Detach();
}

// Detaching first keeps a second Attach from leaving the earlier handlers registered. No mesh is
// built here for scenes that are already loaded; BuildFromScene does that.
void NavSystem::Attach(SceneManager& scenes) {
    Detach();
    m_Scenes = &scenes;
    // The last progress report comes just before the success callbacks, so level handlers find the mesh built.
    m_LoadUpdateHandler = scenes.LoadSceneUpdate.Add([this](const LoadSceneUpdateArgs& args) {
        if (args.Progress >= 1.0f) {
            OnSceneLoaded(args.SceneAssetName);
        }
    });
    m_UnloadHandler = scenes.UnloadSceneSuccess.Add(
        [this](const UnloadSceneSuccessArgs& args) { OnSceneUnloaded(args.SceneAssetName); });
}

// Ends the link to the scene manager but leaves the current mesh standing. Calling it again has no
// effect.
void NavSystem::Detach() {
    if (m_Scenes != nullptr) {
        m_Scenes->LoadSceneUpdate.Remove(m_LoadUpdateHandler);
        m_Scenes->UnloadSceneSuccess.Remove(m_UnloadHandler);
    }
    m_Scenes = nullptr;
    m_LoadUpdateHandler = 0;
    m_UnloadHandler = 0;
}

// Keeps a raw pointer that CollectLive follows on later updates, so the scene must be unwatched
// before it is destroyed. Watching does not build a mesh.
void NavSystem::WatchScene(Scene& scene) {
    if (std::find(m_ExtraScenes.begin(), m_ExtraScenes.end(), &scene) == m_ExtraScenes.end()) {
        m_ExtraScenes.push_back(&scene);
    }
}

void NavSystem::UnwatchScene(Scene& scene) {
    std::erase(m_ExtraScenes, &scene);
}

bool NavSystem::BuildFromScene(Scene& scene) {
    NavGeometry geometry;
    // Unlike OnSceneLoaded, an explicit build from a scene without ground also removes the mesh of
    // the previous level.
    if (CollectSceneGeometry(scene, m_Settings.AgentMaxSlope, geometry) == 0) {
        DropWorld();
        Log::Warning("Scene '{0}' has no navigation ground.", scene.Name());
        return false;
    }
    return BuildFrom(scene.Name(), geometry);
}

void NavSystem::ClearNavMesh() {
    DropWorld();
}

void NavSystem::OnSceneLoaded(const std::string& sceneName) {
    Scene* scene = m_Scenes != nullptr ? m_Scenes->GetScene(sceneName) : nullptr;
    if (scene == nullptr) {
        return;
    }
    NavGeometry geometry;
    // Scenes without ground (menus, the home page) leave the current level alone.
    if (CollectSceneGeometry(*scene, m_Settings.AgentMaxSlope, geometry) > 0) {
        BuildFrom(sceneName, geometry);
    }
}

void NavSystem::OnSceneUnloaded(const std::string& sceneName) {
    // Unloading a menu or a level that is not the active one leaves the mesh alone.
    if (sceneName != m_ActiveScene) {
        return;
    }
    DropWorld();
    // Another level still loaded takes over, the latest first.
    // A copy: building may not change the list, but the unload callback is no place to rely on it.
    const std::vector<Scene*> loaded = m_Scenes != nullptr ? m_Scenes->GetLoadedScenes() : std::vector<Scene*>{};
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        NavGeometry geometry;
        if (CollectSceneGeometry(**it, m_Settings.AgentMaxSlope, geometry) > 0) {
            BuildFrom((*it)->Name(), geometry);
            return;
        }
    }
}

// The old world goes before the new one is built, so a failure leaves no mesh at all. Replacing
// level A by B raises NavMeshCleared for A, then NavMeshBuilt for B. A revision of 4 becomes 5 on
// the drop, 6 on the build and 7 if the world's first update changes the mesh.
bool NavSystem::BuildFrom(const std::string& sceneName, const NavGeometry& geometry) {
    DropWorld();
    std::string error;
    std::unique_ptr<NavWorld> world = NavWorld::Build(geometry, m_Settings, error, &m_RasterCache);
    if (!world) {
        Log::Error("Navigation mesh of scene '{0}' could not be built: {1}.", sceneName, error);
        return false;
    }
    m_World = std::move(world);
    m_ActiveScene = sceneName;
    ++m_Revision;
    // Obstacles already standing carve at once, so the first queries after the load see them.
    CollectLive();
    SyncObstacles(m_LiveObstacles);
    if (m_World->Update()) {
        ++m_Revision;
    }
    NavMeshBuilt.Invoke(sceneName);
    return true;
}

void NavSystem::DropWorld() {
    if (!m_World) {
        return;
    }
    m_World.reset();
    // The ids belong to the world just dropped; records left over would make Refresh treat their
    // obstacles as already carved in the next one.
    m_Obstacles.clear();
    const std::string name = std::move(m_ActiveScene);
    m_ActiveScene.clear();
    ++m_Revision;
    // Raised after the state is settled, so handlers find no mesh and a revision that has already
    // moved on.
    NavMeshCleared.Invoke(name);
}

// The result is a scratch list that the next call overwrites. An extra scene that is also loaded
// is listed once, or its agents would step twice a frame.
const std::vector<Scene*>& NavSystem::WatchedScenes() const {
    std::vector<Scene*>& scenes = m_WatchedScratch;
    scenes.clear();
    if (m_Scenes != nullptr) {
        scenes.assign(m_Scenes->LoadedScenes().begin(), m_Scenes->LoadedScenes().end());
    }
    for (Scene* extra : m_ExtraScenes) {
        if (std::find(scenes.begin(), scenes.end(), extra) == scenes.end()) {
            scenes.push_back(extra);
        }
    }
    return scenes;
}

// The casts rely on the kind a component was created with. Carve is not tested here because these
// lists are reused between frames; SyncObstacles reads it afresh.
void NavSystem::Filter(const Scene& scene, SceneMembers& members) {
    members.Agents.clear();
    members.Obstacles.clear();
    for (Component* component : scene.ComponentsOfKind(ComponentKind::NavAgent)) {
        if (component->IsActiveAndEnabled()) {
            members.Agents.push_back(static_cast<NavMeshAgent*>(component));
        }
    }
    for (Component* component : scene.ComponentsOfKind(ComponentKind::NavObstacle)) {
        if (component->IsActiveAndEnabled()) {
            members.Obstacles.push_back(static_cast<NavMeshObstacle*>(component));
        }
    }
}

void NavSystem::CollectLive() {
    const std::vector<Scene*>& scenes = WatchedScenes();
    std::vector<SceneMembers>& members = m_NextMembers;
    members.clear();
    for (Scene* scene : scenes) {
        auto cached = std::find_if(m_Members.begin(), m_Members.end(),
                                   [&](const SceneMembers& entry) { return entry.Source == scene; });
        SceneMembers entry;
        if (cached != m_Members.end()) {
            entry = std::move(*cached);
        }
        // Filtering is skipped while the version stands, so the lists are right only if the
        // version changes whenever a component is added, removed, enabled or disabled.
        if (entry.Source != scene || entry.Version != scene->StructureVersion()) {
            Filter(*scene, entry);
            entry.Source = scene;
            entry.Version = scene->StructureVersion();
        }
        members.push_back(std::move(entry));
    }
    // Entries of scenes no longer watched stay behind in the old list, which the next call clears.
    std::swap(m_Members, members);
    m_LiveAgents.clear();
    m_LiveObstacles.clear();
    for (const SceneMembers& entry : m_Members) {
        m_LiveAgents.insert(m_LiveAgents.end(), entry.Agents.begin(), entry.Agents.end());
        m_LiveObstacles.insert(m_LiveObstacles.end(), entry.Obstacles.begin(), entry.Obstacles.end());
    }
}

void NavSystem::Update(float elapseSeconds) {
    CollectLive();
    if (m_World) {
        SyncObstacles(m_LiveObstacles);
        if (m_World->Update()) {
            ++m_Revision;
        }
    }
    // A copy: a step may reach game code that changes the scenes.
    const std::vector<NavMeshAgent*> agents = m_LiveAgents;
    for (NavMeshAgent* agent : agents) {
        // Done every frame, with a null world too, so an agent learns of a replaced or dropped
        // mesh before it steps.
        agent->Bind(m_World);
        agent->Step(elapseSeconds);
    }
}

// Matches the records to the obstacles that carve now; m_World must exist. With records A, B, C
// and carving obstacles C, A, D, the hole of B is removed, A and C keep their ids, and D gets a
// new record. The records end in the order C, A, D, which lets an unchanged next frame take the
// short way.
void NavSystem::SyncObstacles(const std::vector<NavMeshObstacle*>& live) {
    std::vector<NavMeshObstacle*>& carving = m_Carving;
    carving.clear();
    for (NavMeshObstacle* obstacle : live) {
        if (obstacle->Carve) {
            carving.push_back(obstacle);
        }
    }
    // Usually the same obstacles as last frame, in the same order: only their shapes need a look.
    const bool sameSet = carving.size() == m_Obstacles.size() &&
                         std::equal(carving.begin(), carving.end(), m_Obstacles.begin(),
                                    [](const NavMeshObstacle* obstacle, const ObstacleRecord& record) {
                                        return obstacle == record.Component;
                                    });
    if (sameSet) {
        for (ObstacleRecord& record : m_Obstacles) {
            Refresh(record);
        }
        return;
    }
    // Look-ups only; every change below runs in record or hierarchy order.
    const std::set<const NavMeshObstacle*> alive(carving.begin(), carving.end());
    std::vector<ObstacleRecord> kept;
    for (ObstacleRecord& record : m_Obstacles) {
        // The component may be destroyed by now, so its address is looked up and not followed.
        if (alive.count(record.Component) != 0) {
            kept.push_back(record);
        } else if (record.Id != 0) {
            m_World->RemoveObstacle(record.Id);
        }
    }
    std::map<const NavMeshObstacle*, std::size_t> index;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        index.emplace(kept[i].Component, i);
    }
    std::vector<ObstacleRecord> next;
    next.reserve(carving.size());
    for (NavMeshObstacle* obstacle : carving) {
        ObstacleRecord record;
        if (const auto it = index.find(obstacle); it != index.end()) {
            record = kept[it->second];
        } else {
            record.Component = obstacle;
        }
        Refresh(record);
        next.push_back(record);
    }
    m_Obstacles = std::move(next);
}

// Brings one hole in line with its obstacle. It follows record.Component, so it may run only for
// records that SyncObstacles has just matched with a live obstacle.
void NavSystem::Refresh(ObstacleRecord& record) {
    // Carving, and nothing moved or changed since the last look: the same description would come out.
    if (record.Id != 0 && record.SameAsSeen(*record.Component)) {
        return;
    }
    const NavObstacleDesc desc = Describe(*record.Component);
    // Noted even when the hole stays, so an obstacle at rest after a small move takes the first
    // return next time.
    record.See(*record.Component);
    // Desc is the shape last carved, not last frame's, so slow drift adds up: at 0.04 m a frame,
    // offsets of 0.04 and 0.08 keep the hole and 0.12 moves it.
    if (record.Id != 0 && !Differs(record.Desc, desc)) {
        return;
    }
    if (record.Id != 0) {
        // The id is overwritten below; without this the old hole would stay and could no longer be
        // removed.
        m_World->RemoveObstacle(record.Id);
    }
    record.Desc = desc;
    record.Id = m_World->AddObstacle(desc);
    if (record.Id == 0 && !record.Warned) {
        record.Warned = true;
        Log::Warning("Navigation obstacle '{0}' does not carve: more than {1} obstacles.",
                     record.Component->GetGameObject().Name(), m_Settings.MaxObstacles);
    }
}

bool NavSystem::HasNavMesh() const {
    return m_World != nullptr && m_World->HasNavMesh();
}

bool NavSystem::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance,
                               NavAreaMask areaMask) const {
    if (!m_World) {
        // Clears what an earlier query left in hit, so a caller that ignores the return value
        // reads no stale point.
        hit = NavMeshHit{};
        return false;
    }
    return m_World->SamplePosition(source, hit, maxDistance, areaMask);
}

std::optional<glm::vec3> NavSystem::RandomPoint(Random& random) const {
    // Without a world nothing is drawn from random, so its sequence does not advance.
    return m_World ? m_World->RandomPoint(random) : std::nullopt;
}

const NavMeshTriangulation& NavSystem::CalculateTriangulation() const {
    // Static, so the returned reference stays valid although no world owns it.
    static const NavMeshTriangulation empty;
    return m_World ? m_World->CalculateTriangulation() : empty;
}

bool NavSystem::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                              NavAreaMask areaMask) const {
    if (!m_World) {
        path = NavMeshPath{};
        return false;
    }
    return m_World->CalculatePath(from, to, path, areaMask);
}

std::uint64_t NavSystem::MeshRevision() const {
    // Counted here and not per world, so the number keeps rising when one level replaces another.
    return m_Revision;
}

}  // namespace platform
