#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/nav/INavQuery.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavRasterCache.h"
#include "platform/scene/CallbackList.h"

namespace platform {

class Component;
class NavMeshAgent;
class NavMeshObstacle;
class NavWorld;
class Scene;
class SceneManager;

// The navigation of the active level, owned by the application. Attached to the scene manager it builds a mesh
// from a level scene's NavGround geometry as the scene finishes loading (before the load-success callbacks run, so
// their handlers can already query it) and drops it when that scene unloads. One level is active at a time: the
// most recently loaded scene that has walkable ground.
//
// Update, once per frame with the scaled frame time: mirrors every live NavMeshObstacle of the watched scenes into
// carved holes (added, moved, removed as components turn on, move or turn off), rebuilds the touched tiles, then
// moves every live NavMeshAgent in hierarchy order. Watched scenes are the scene manager's loaded scenes plus those
// given to WatchScene (the entity manager's instance scene).
//
// Queries (INavQuery) answer for the active level and answer "nothing" while none is loaded.
class NavSystem : public INavQuery {
public:
    explicit NavSystem(NavBuildSettings settings = {});
    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    void Attach(SceneManager& scenes);
    void Detach();
    void WatchScene(Scene& scene);
    void UnwatchScene(Scene& scene);

    // Builds the active mesh from a scene now (scenes made in code, tests). False, with the old mesh dropped, when
    // the scene has no walkable ground or the build fails (logged).
    bool BuildFromScene(Scene& scene);
    void ClearNavMesh();
    // Name of the scene the active mesh came from; empty while there is none.
    const std::string& ActiveSceneName() const { return m_ActiveScene; }
    // The active mesh (nullptr while none); agents keep only a weak reference to it.
    NavWorld* World() const { return m_World.get(); }
    const NavBuildSettings& Settings() const { return m_Settings; }
    // The voxelised grounds kept from earlier builds.
    const NavRasterCache& RasterCache() const { return m_RasterCache; }

    void Update(float elapseSeconds);

    // Fired after a mesh was built (argument: scene name) and after it was dropped.
    CallbackList<const std::string&> NavMeshBuilt;
    CallbackList<const std::string&> NavMeshCleared;

    bool HasNavMesh() const override;
    bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance,
                        NavAreaMask areaMask = NavAllAreas) const override;
    std::optional<glm::vec3> RandomPoint(Random& random) const override;
    const NavMeshTriangulation& CalculateTriangulation() const override;
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                       NavAreaMask areaMask = NavAllAreas) const override;
    std::uint64_t MeshRevision() const override;

private:
    struct ObstacleRecord;
    // The agents and obstacles of one watched scene, as of a structure version of that scene.
    struct SceneMembers {
        Scene* Source = nullptr;
        std::uint64_t Version = 0;
        std::vector<NavMeshAgent*> Agents;
        std::vector<NavMeshObstacle*> Obstacles;
    };

    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneUnloaded(const std::string& sceneName);
    // Valid until the next call.
    const std::vector<Scene*>& WatchedScenes() const;
    void Filter(const Scene& scene, SceneMembers& members);
    // Fills m_LiveAgents and m_LiveObstacles in scene, then hierarchy order.
    void CollectLive();
    void SyncObstacles(const std::vector<NavMeshObstacle*>& live);
    // Carves the record's obstacle anew when it moved, turned or changed size enough.
    void Refresh(ObstacleRecord& record);
    bool BuildFrom(const std::string& sceneName, const struct NavGeometry& geometry);
    void DropWorld();

    NavBuildSettings m_Settings;
    SceneManager* m_Scenes = nullptr;
    std::uint64_t m_LoadUpdateHandler = 0;
    std::uint64_t m_UnloadHandler = 0;
    std::vector<Scene*> m_ExtraScenes;
    std::shared_ptr<NavWorld> m_World;
    // Room for every level scene the game ships, so a session that walks the level table builds each ground once.
    static constexpr std::size_t RasterCacheLevels = 16;
    NavRasterCache m_RasterCache{RasterCacheLevels};
    std::string m_ActiveScene;
    std::vector<ObstacleRecord> m_Obstacles;
    std::vector<SceneMembers> m_Members;
    std::vector<SceneMembers> m_NextMembers;  // last step's lists once moved from; kept for their capacity
    mutable std::vector<Scene*>
        m_WatchedScratch;  // in watched order; a scene's lists are refiltered only when it changed
    std::vector<NavMeshAgent*> m_LiveAgents;
    std::vector<NavMeshObstacle*> m_LiveObstacles;
    std::vector<NavMeshObstacle*> m_Carving;
    std::uint64_t m_Revision = 1;  // rises with every build, carve and drop
};

}  // namespace platform
