#pragma once

#include <functional>
#include <string>
#include <vector>

#include "entity/SingletonMono.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace arena {

class Camerafollow;
class ICannonBuildSite;
class IDinoBuildSite;
class IEnemyProduceSite;

// Activates a loaded level and hands its build sites and enemy spawn points to the managers. The managers
// register where their sites go; a receiver nobody registered drops the sites.
class LevelReader : public SingletonMono<LevelReader> {
public:
    // The loaded level's camera rig; cleared when the level is unloaded.
    Camerafollow* CameraFollower = nullptr;
    platform::GameObject* UICamera = nullptr;

    std::function<void(const std::vector<ICannonBuildSite*>&)> SaveCannonComponents;
    std::function<void(const std::vector<IDinoBuildSite*>&)> SaveDinoComponents;
    std::function<void(const std::vector<IEnemyProduceSite*>&)> SaveEnemyProduces;
    // Combines the children of "StaticObject" for static drawing (the renderer's batching).
    std::function<void(platform::GameObject&)> CombineStatic;

    // Normal and tutorial levels: shuffles the build sites when the last match was not won.
    void ReadLevelGame(const std::string& scenePath);
    // Championships: follows the start node, never shuffles, and hands over the enemy spawn points.
    void ReadThournamentGame(const std::string& scenePath);

    // Drops what pointed into the level scene (called as the level is unloaded).
    void ForgetLevel();

private:
    platform::Scene* Activate(const std::string& scenePath);
    void ReadCamera(platform::Scene& scene);
    void ReadBuilds(platform::Scene& scene, bool mayShuffle);
    void ReadStatic(platform::Scene& scene);
};

}  // namespace arena
