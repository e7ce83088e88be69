/*
 * Turns a loaded scene into a playable level: it activates the root objects, aims the camera rig,
 * then passes build sites, static objects and, for championships, enemy spawn points to the
 * registered receivers. Both entry points stop before touching any state when the scene is not
 * loaded. The camera is read first, since that step also fills the anchors in TransformDataManager
 * that the championship path uses afterwards.
 */
#include "core/level/LevelReader.h"

#include "core/camera/CameraView.h"
#include "core/camera/Camerafollow.h"
#include "core/level/ILevelSites.h"
#include "core/level/TransformDataManager.h"
#include "entity/MathUtility.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

// Sites are found by interface through dynamic_cast, so the reader needs no concrete build or
// enemy class. The result keeps the traversal order, which later decides each site's index.
template <typename T>
std::vector<T*> SitesBelow(platform::GameObject& root) {
    std::vector<T*> sites;
    for (platform::Component* component : root.GetComponentsInChildren<platform::Component>(true)) {
        if (T* site = dynamic_cast<T*>(component)) {
            sites.push_back(site);
        }
    }
    return sites;
}

// The level's own tagged object wins; the scene manager is asked only when the level has none.
platform::GameObject* FindTagged(platform::Scene& scene, std::string_view tag) {
    if (platform::GameObject* own = scene.FindWithTag(tag)) {
        return own;
    }
    return GameEntry::Scene->FindWithTag(tag);
}

}  // namespace

platform::Scene* LevelReader::Activate(const std::string& scenePath) {
    platform::Scene* scene = GameEntry::Scene->GetScene(scenePath);
    if (scene == nullptr || !GameEntry::Scene->SceneIsLoaded(scenePath)) {
        platform::Log::Error("Level scene '{0}' is not among the loaded scenes; the level is not read.", scenePath);
        return nullptr;
    }
    for (platform::GameObject* root : scene->GetRootGameObjects()) {
        root->SetActive(true);
    }
    return scene;
}

void LevelReader::ReadCamera(platform::Scene& scene) {
    UICamera = FindTagged(scene, "UICamera");
    // Cleared first, so a level without a camera root does not keep the rig of the level before
    // it.
    CameraFollower = nullptr;
    if (platform::GameObject* root = FindTagged(scene, "CameraRoot")) {
        CameraFollower = root->GetComponent<Camerafollow>();
        if (CameraFollower == nullptr) {
            CameraFollower = &root->AddComponent<Camerafollow>();
        }
        CameraView::Attach(*CameraFollower);
    } else {
        platform::Log::Error("Level scene '{0}' has no object tagged 'CameraRoot'; the camera stays still.",
                             scene.Name());
    }

    TransformDataManager& anchors = TransformDataManager::Instance();
    // Filled only while empty: a target set earlier survives, together with its view port.
    if (anchors.DefaultTarget == nullptr) {
        anchors.DefaultTarget = anchors.CastleCameraNode();
        anchors.DefaultViewPort = ViewPort::BaseView;
    }
    if (CameraFollower != nullptr) {
        CameraFollower->SetTarget(anchors.DefaultTarget);
        CameraFollower->SetViewPort(anchors.DefaultViewPort);
    }
    // The first root object becomes the start node, so the order of the roots in the scene
    // matters.
    const std::vector<platform::GameObject*> roots = scene.GetRootGameObjects();
    if (!roots.empty()) {
        anchors.GameStartNode = &roots.front()->GetTransform();
    }
}

void LevelReader::ReadBuilds(platform::Scene& scene, bool mayShuffle) {
    platform::GameObject* nodes = scene.Find("TowerBuildNodes");
    if (nodes == nullptr) {
        return;
    }
    const std::vector<ICannonBuildSite*> cannons = SitesBelow<ICannonBuildSite>(*nodes);
    if (SaveCannonComponents) {
        SaveCannonComponents(cannons);
    }
    std::vector<IDinoBuildSite*> dinos = SitesBelow<IDinoBuildSite>(*nodes);
    // The shuffle must come before the indexing below. If sites A, B, C become C, A, B, then C
    // takes index 0 and with it the camp and build id of entry 0.
    if (mayShuffle && GameEntry::GameFlow->GetFailGame()) {
        MathUtility::SortRandom(dinos);
    }
    // Each site gets its data before the receiver sees the list.
    for (std::size_t i = 0; i < dinos.size(); ++i) {
        dinos[i]->InitGameData(static_cast<int>(i));
    }
    if (SaveDinoComponents) {
        SaveDinoComponents(dinos);
    }
}

void LevelReader::ReadStatic(platform::Scene& scene) {
    if (platform::GameObject* statics = scene.Find("StaticObject")) {
        if (CombineStatic) {
            CombineStatic(*statics);
        }
    }
}

void LevelReader::ReadLevelGame(const std::string& scenePath) {
    platform::Scene* scene = Activate(scenePath);
    if (scene == nullptr) {
        return;
    }
    ReadCamera(*scene);
    ReadBuilds(*scene, true);
    ReadStatic(*scene);
}

void LevelReader::ReadThournamentGame(const std::string& scenePath) {
    platform::Scene* scene = Activate(scenePath);
    if (scene == nullptr) {
        return;
    }
    ReadCamera(*scene);
    TransformDataManager& anchors = TransformDataManager::Instance();
    // ReadCamera has just aimed the rig at the default target and set GameStartNode, so this
    // override has to follow it.
    if (CameraFollower != nullptr && anchors.GameStartNode != nullptr) {
        CameraFollower->SetTarget(anchors.GameStartNode);
        CameraFollower->SetViewPort(anchors.DefaultViewPort);
    }
    ReadBuilds(*scene, false);
    ReadStatic(*scene);
    if (platform::GameObject* enemies = scene->Find("EnemyNode")) {
        const std::vector<IEnemyProduceSite*> producers = SitesBelow<IEnemyProduceSite>(*enemies);
        if (SaveEnemyProduces) {
            SaveEnemyProduces(producers);
        }
    }
}

void LevelReader::ForgetLevel() {
    CameraFollower = nullptr;
    UICamera = nullptr;
    TransformDataManager::Instance().GameStartNode = nullptr;
}

}  // namespace arena
