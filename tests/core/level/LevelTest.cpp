/*
 * Drives level loading, level reading, the camera rig and the splash view in memory, on scenes and
 * entities the tests build themselves. The level tests send requests to one LevelSceneManager,
 * advance the scene manager by hand and compare the names its events delivered. The reader, camera
 * and splash tests call their subject directly and check the values it leaves behind. Level,
 * reader and camera code finds its partners through singletons and GameEntry pointers, so those
 * tests reset this shared state, put local objects in place before the first call that needs them,
 * and reset again at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "core/camera/Camerafollow.h"
#include "core/camera/SplashView.h"
#include "core/level/ILevelSites.h"
#include "core/level/LevelReader.h"
#include "core/level/LevelSceneManager.h"
#include "core/level/TransformDataManager.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/entity/EntityLogic.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using arena::LevelSceneManager;
using arena::LevelSceneState;

// Scenes of any name with one root object each.
class EmptySource : public platform::SceneSource {
public:
    // Lets a test tell a reused scene from one built a second time.
    int Builds = 0;
    // A scene of this name has no file.
    std::string Missing = "Missing";
    bool Prepare(const std::string& name, std::string& error) override {
        // The failure is raised before Build, and this text is what the failure event is later
        // expected to carry as its reason.
        if (name == Missing) {
            error = name + ".json: file not found";
            return false;
        }
        return true;
    }
    bool Build(const std::string& name, platform::Scene& scene, std::string&) override {
        ++Builds;
        scene.CreateGameObject(name + "_Root");
        return true;
    }
};

// Loaded and Unloaded keep one name per event in order of arrival, so comparing whole vectors
// catches a missing, doubled or misplaced event.
class LevelScenes : public ::testing::Test {
protected:
    void SetUp() override {
        arena::SingletonRegistry::ResetAll();
        arena::GameEntry::Reset();
        Scenes.SetSceneSource(&Source);
        arena::GameEntry::Scene = &Scenes;
        // Fetched after the reset and once the scene manager is in place, so the listeners below
        // sit on the instance the test goes on to use.
        Levels = &LevelSceneManager::Instance();
        Levels->OnLevelSceneLoad.Add([this](const std::string& name, const std::any&) { Loaded.push_back(name); });
        Levels->OnLevelSceneUnLoad.Add([this](const std::string& name, const std::any&) { Unloaded.push_back(name); });
    }
    void TearDown() override {
        // The listeners capture this fixture, so the singletons are reset while its members are
        // still alive.
        arena::SingletonRegistry::ResetAll();
        arena::GameEntry::Reset();
    }
    // The count decides how far a load gets: one frame leaves a preload under way, five are enough
    // for a load to finish.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Scenes.Update(1.0f / 60.0f, 1.0f / 60.0f);
        }
    }

    platform::LogCapture Log;
    // Scenes keeps the address of Source. Members are destroyed in reverse order, so Source must
    // be declared before Scenes to outlive it.
    EmptySource Source;
    platform::SceneManager Scenes;
    LevelSceneManager* Levels = nullptr;
    std::vector<std::string> Loaded;
    std::vector<std::string> Unloaded;
};

TEST_F(LevelScenes, LoadWhileTheLastLevelUnloadsStartsAfterTheUnloadAndCompletesOnce) {
    Levels->Load("A");
    Frames(5);
    ASSERT_EQ(Loaded, std::vector<std::string>{"A"});
    Levels->Unload("A");
    Levels->Load("B");
    // No frame has run since Unload, so A is still on its way out. B is held in the play slot and
    // must not reach the scene manager yet, which the next check confirms.
    EXPECT_EQ(Levels->PlayScene.State, LevelSceneState::WaitingForUnload);
    EXPECT_FALSE(Scenes.SceneIsLoading("B"));
    Frames(10);
    EXPECT_EQ(Unloaded, std::vector<std::string>{"A"});
    EXPECT_EQ(Loaded, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Levels->PlayScene.State, LevelSceneState::Loaded);
    EXPECT_EQ(Levels->UnloadScene.State, LevelSceneState::Unloaded);
    EXPECT_TRUE(Log.ContainsText("Level UnLoad"));
}

TEST_F(LevelScenes, LoadOfALoadedPreloadCompletesAtOnceWithoutANewLoad) {
    std::vector<std::string> preloaded;
    Levels->OnLevelScenePreload.Add([&](const std::string& name, const std::any&) { preloaded.push_back(name); });
    Levels->Prelaod("B", 7);
    Frames(5);
    ASSERT_EQ(preloaded, std::vector<std::string>{"B"});
    EXPECT_TRUE(Loaded.empty());
    // Taken after the preload has finished, so any build started by the Load below would show as a
    // difference.
    const int builds = Source.Builds;
    Levels->Load("B");
    // No frame runs between Load and this check, so the loaded event has to be raised inside Load
    // itself.
    EXPECT_EQ(Loaded, std::vector<std::string>{"B"});
    EXPECT_EQ(Source.Builds, builds);
    EXPECT_TRUE(Scenes.GetLoadingSceneAssetNames().empty());
    // The finished preload moves to the play slot, and the preload slot must end up empty, ready
    // for another scene.
    EXPECT_EQ(Levels->PreloadScene.State, LevelSceneState::None);
    EXPECT_TRUE(Levels->PreloadScene.path.empty());
}

TEST_F(LevelScenes, LoadOfAPreloadStillLoadingWaitsForIt) {
    Levels->Prelaod("B");
    Frames(1);
    Levels->Load("B");
    EXPECT_EQ(Levels->PlayScene.State, LevelSceneState::WaitingForPreload);
    Frames(5);
    EXPECT_EQ(Loaded, std::vector<std::string>{"B"});
    // One build for a preload plus a load of the same name shows that Load took over the running
    // preload instead of starting its own.
    EXPECT_EQ(Source.Builds, 1);
}

TEST_F(LevelScenes, AnUnloadTheFrameworkRefusesDoesNotBlockTheNextLoad) {
    // No scene of this name exists, so no unload will ever complete. If the request stayed
    // pending, the Load after it would wait for good.
    Levels->Unload("NeverLoaded");
    Levels->Load("A");
    Frames(5);
    EXPECT_EQ(Loaded, std::vector<std::string>{"A"});
}

// The mode waits in Loading for its level: a level that cannot load must say so, once, or the wait never ends.
TEST_F(LevelScenes, ALevelThatCannotLoadIsReportedOnceAndFreesThePlaySlot) {
    std::vector<std::string> failed;
    Levels->OnLevelSceneLoadFailure.Add(
        [&](const std::string& name, const std::string& reason) { failed.push_back(name + ": " + reason); });
    Levels->Load("Missing");
    Frames(5);
    // The listener joins name and reason: "Missing" + ": " + "Missing.json: file not found", the
    // second part coming unchanged from Prepare.
    EXPECT_EQ(failed, std::vector<std::string>{"Missing: Missing.json: file not found"});
    EXPECT_TRUE(Loaded.empty());
    EXPECT_EQ(Levels->PlayScene.State, LevelSceneState::None);
    // A second load through the same slot shows that the failure left nothing behind, and the
    // count below that the old failure is not raised again.
    Levels->Load("A");
    Frames(5);
    EXPECT_EQ(Loaded, std::vector<std::string>{"A"});
    EXPECT_EQ(failed.size(), 1u);
}

TEST_F(LevelScenes, ALoadRefusedBecauseTheSameSceneIsOnItsWayIsNoFailure) {
    std::vector<std::string> failed;
    Levels->OnLevelSceneLoadFailure.Add([&](const std::string& name, const std::string&) { failed.push_back(name); });
    Levels->Load("A");
    // The first request is still running. The second must neither raise a failure nor free the
    // slot, and A still arrives just once.
    Levels->Load("A");
    Frames(5);
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(Loaded, std::vector<std::string>{"A"});
}

TEST_F(LevelScenes, ProgressOfThePlaySlotIsReported) {
    std::vector<float> progress;
    Levels->OnLevelSceneLoadUpdate.Add(
        [&](const std::string&, const std::any&, float value) { progress.push_back(value); });
    Levels->Load("A");
    Frames(5);
    // Stops the test here when no progress came, because back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

// A build site that records the index the reader gives it.
class TestSite : public platform::Component, public arena::IDinoBuildSite {
public:
    // Starts at -1, which is no valid position, so a site the reader skipped fails the index
    // checks.
    int Index = -1;
    void InitGameData(int index) override { Index = index; }
};

// Stands in for the match flow; Failed is the one answer a test can change, and it selects the
// lost or the won case.
class FailFlow : public arena::IGameFlow {
public:
    bool Failed = false;
    arena::GameState GetState() const override { return arena::GameState::Loaded; }
    void FinishGame(arena::GameFinish) override {}
    bool GetFailGame() const override { return Failed; }
};

class Reader : public ::testing::TestWithParam<bool> {};

TEST_P(Reader, BuildSitesAreShuffledOnlyAfterALostMatch) {
    const bool lost = GetParam();
    platform::LogCapture log;
    arena::SingletonRegistry::ResetAll();
    arena::GameEntry::Reset();
    // A fixed seed makes the shuffle repeatable. The lost case demands that all six sites move,
    // and an arbitrary random order would often leave one where it was.
    platform::Random::Shared().Seed(7);
    FailFlow flow;
    flow.Failed = lost;
    arena::GameEntry::GameFlow = &flow;
    platform::SceneManager scenes;
    arena::GameEntry::Scene = &scenes;
    platform::Scene& home = scenes.AddLoadedScene(std::make_unique<platform::Scene>("Home"));
    arena::GameEntry::HomePageTransform = &home.CreateGameObject("HomePage").GetTransform();
    auto scene = std::make_unique<platform::Scene>("Level_Test");
    platform::GameObject& start = scene->CreateGameObject("GameStartNode");
    platform::GameObject& rig = scene->CreateGameObject("CameraRoot");
    rig.SetTag("CameraRoot");
    rig.CreateChild("Arm").CreateChild("CameraPoint").CreateChild("MainCamera");
    platform::GameObject& nodes = scene->CreateGameObject("TowerBuildNodes");
    std::vector<TestSite*> sites;
    for (int i = 0; i < 6; ++i) {
        // Site i is child i of the node, so in the unshuffled case its expected index is simply i.
        sites.push_back(&nodes.CreateChild("BuildSite" + std::to_string(i + 1)).AddComponent<TestSite>());
    }
    // Moving the unique_ptr hands over ownership but leaves the Scene at its address, so start and
    // the pointers in sites stay usable for the checks below.
    scenes.AddLoadedScene(std::move(scene));
    std::vector<arena::IDinoBuildSite*> handed;
    // Must be set before ReadLevelGame, which delivers the sites through this callback.
    arena::LevelReader::Instance().SaveDinoComponents = [&](const std::vector<arena::IDinoBuildSite*>& s) {
        handed = s;
    };

    arena::LevelReader::Instance().ReadLevelGame("Level_Test");

    ASSERT_EQ(handed.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        if (lost) {
            EXPECT_NE(sites[i]->Index, i) << "site " << i << " kept its place";
        } else {
            EXPECT_EQ(sites[i]->Index, i);
        }
        // Index and list position must agree in both cases: if site 0 was given index 3, handed[3]
        // has to be site 0. The cast leads from the interface back to TestSite so that the
        // pointers can be compared.
        EXPECT_EQ(dynamic_cast<TestSite*>(handed[sites[i]->Index]), sites[i]);
    }
    // The test adds no Camerafollow to the rig, so a non-null pointer means that reading the level
    // provided one.
    EXPECT_NE(arena::LevelReader::Instance().CameraFollower, nullptr);
    EXPECT_EQ(arena::TransformDataManager::Instance().GameStartNode, &start.GetTransform());
    arena::SingletonRegistry::ResetAll();
    arena::GameEntry::Reset();
}

INSTANTIATE_TEST_SUITE_P(LostOrWon, Reader, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Lost" : "Won"; });

TEST(Camera, SetViewPortWithTheAppliedViewDoesNotResetSmoothing) {
    arena::SingletonRegistry::ResetAll();
    arena::GameSettingSo setting;
    setting.Camera_Game.offset = {0.0f, 10.0f, -10.0f};
    setting.Camera_Game.offsetT = 0.3f;
    setting.Camera_Game.rotateT = 0.2f;
    arena::GameSetting settings(setting);
    settings.Awake();
    platform::GameObject root("CameraRoot");
    auto& rig = root.AddComponent<arena::Camerafollow>();
    rig.SetViewPort(arena::ViewPort::GameView);
    EXPECT_FLOAT_EQ(rig.LocalPosLerpT, 0.0f);  // the match view eases in from standing still
    EXPECT_FLOAT_EQ(rig.rotateLerpT, 0.2f);
    // Stands for smoothing that is partly done. Applying the same view again must leave it at 0.7;
    // a fresh start would put it back to 0.
    rig.LocalPosLerpT = 0.7f;
    rig.SetViewPort(arena::ViewPort::GameView);
    EXPECT_FLOAT_EQ(rig.LocalPosLerpT, 0.7f);
    rig.SetCameraDistance(0.5f);
    // The distance is added to a scale of 1: the offset (0, 10, -10) times 1.5 gives (0, 15, -15).
    EXPECT_EQ(rig.scaleTargetPointPos, glm::vec3(0.0f, 15.0f, -15.0f));
    arena::SingletonRegistry::ResetAll();
}

TEST(Camera, TheRigMovesTowardsItsTargetAndTheTouchZoomEasesIn) {
    arena::SingletonRegistry::ResetAll();
    // The rig asks the entity manager whether its target is an entity's.
    platform::EntityManager entities;
    arena::GameEntry::Entity = &entities;
    platform::GameObject root("CameraRoot");
    platform::Transform& point = root.CreateChild("Arm").CreateChild("CameraPoint").GetTransform();
    platform::GameObject target("Target");
    target.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& rig = root.AddComponent<arena::Camerafollow>();
    rig.CustomView({0.0f, 0.0f, -10.0f}, 0.0f, 0.0f, 0.1f, 0.5f);
    rig.SetTarget(&target.GetTransform());
    rig.SetPlayerMouseDownScale(2.0f);
    rig.Step();
    // One step covers half the way from 0 to 10, matching the 0.5 passed last to CustomView.
    EXPECT_FLOAT_EQ(root.GetTransform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(rig.PlayerViewScale(), 1.03f);
    // The zoom is eased before the offset is used: one step gives 1.03 instead of the requested 2,
    // the wanted z becomes -10.3, and half the way there is -5.15.
    EXPECT_NEAR(point.LocalPosition().z, -10.0f * 1.03f * 0.5f, 1e-4f);
    arena::SingletonRegistry::ResetAll();
    arena::GameEntry::Reset();
}

class PlainLogic : public platform::EntityLogic {};

// A lost match hides every entity and frees the pooled instances; the rig of the level that is still unloading
// steps on and must not read the player it followed.
TEST(Camera, AnEntityTargetTurnsNullOnceItsEntityHidesAndStaysNullWhenFreed) {
    arena::SingletonRegistry::ResetAll();
    arena::GameEntry::Reset();
    platform::EntityManager entities;
    // The hero gets a child so that the test can follow a transform below the entity's root.
    entities.SetInstantiator([](const std::string& asset, platform::Transform& parent, std::string&) {
        platform::GameObject& root = parent.GetGameObject().CreateChild(asset);
        root.CreateChild("Body");
        return &root;
    });
    entities.LogicRegistry().Register<PlainLogic>("PlainLogic");
    entities.AddEntityGroup("Player", 4);
    arena::GameEntry::Entity = &entities;
    ASSERT_TRUE(entities.ShowEntity(-1, "PlainLogic", "Hero", "Player", 0, {}));
    entities.Update(0.02f, 0.02f);
    platform::EntityInstance* hero = entities.GetEntity(-1);
    ASSERT_NE(hero, nullptr);
    platform::Transform& body = *hero->Handle()->GetTransform().Find("Body");
    body.SetPosition({10.0f, 0.0f, 0.0f});

    platform::GameObject root("CameraRoot");
    platform::GameObject anchor("GameStartNode");
    auto& rig = root.AddComponent<arena::Camerafollow>();
    rig.CustomView({0.0f, 0.0f, -10.0f}, 0.0f, 0.0f, 0.1f, 0.5f);
    // A transform below the entity's root belongs to it as well.
    rig.SetTarget(&body);
    EXPECT_EQ(rig.GetTarget(), &body);
    rig.Step();
    EXPECT_FLOAT_EQ(root.GetTransform().Position().x, 5.0f);

    entities.HideEntity(-1);
    entities.Update(0.02f, 0.02f);
    EXPECT_EQ(rig.GetTarget(), nullptr);
    // The pooled instance shown again is another showing: the old target does not come back with it.
    ASSERT_TRUE(entities.ShowEntity(-2, "PlainLogic", "Hero", "Player", 0, {}));
    entities.Update(0.02f, 0.02f);
    // Confirms that the pool really reused the same object; with a new instance the next check
    // would prove nothing about old targets.
    ASSERT_EQ(entities.GetEntity(-2)->Handle(), &body.Parent()->GetGameObject());
    EXPECT_EQ(rig.GetTarget(), nullptr);

    entities.HideEntity(-2);
    entities.Update(0.02f, 0.02f);
    entities.ReleaseIdleInstances();
    // From here on body refers to a destroyed transform and must not be used again.
    EXPECT_EQ(entities.ReleaseIdleInstances(), 1) << "the hero's instance is freed";
    rig.Step();
    EXPECT_EQ(rig.GetTarget(), nullptr);
    EXPECT_FLOAT_EQ(root.GetTransform().Position().x, 5.0f) << "held still, nothing freed was read";

    // A scene node is followed as it is.
    rig.SetTarget(&anchor.GetTransform());
    EXPECT_EQ(rig.GetTarget(), &anchor.GetTransform());
    entities.Shutdown();
    arena::GameEntry::Reset();
    arena::SingletonRegistry::ResetAll();
}

TEST(Splash, ProgressZeroHidesTheBlockAndRealProgressAddsUpClamped) {
    platform::GameObject root("SplashView");
    // The canvas group and the progress child are in place before the view is added, since the
    // view already hides the block when it is attached.
    root.AddComponent<platform::CanvasGroup>();
    platform::GameObject& progress = root.CreateChild("progress");
    auto& view = root.AddComponent<arena::SplashView>();
    EXPECT_EQ(arena::SplashView::Instance, &view);
    EXPECT_FALSE(progress.ActiveSelf());
    view.SetRealProgress(0.6f);
    EXPECT_TRUE(progress.ActiveSelf());
    view.SetRealProgress(0.6f);
    // Despite its name the setter adds: 0.6 + 0.6 = 1.2, cut to 1.
    EXPECT_FLOAT_EQ(view.RealProgressValue, 1.0f);
    view.AddSimuProgress(5.0f);
    // Simulated progress has a lower ceiling of 0.9, so it cannot fill the bar by itself.
    EXPECT_FLOAT_EQ(view.SimuProgressValue, 0.9f);
}

}  // namespace
