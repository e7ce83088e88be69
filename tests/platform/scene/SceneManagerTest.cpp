#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

// Scenes "Level1".."Level3" exist; each gets one root named after the scene.
class FakeSource : public SceneSource {
public:
    int Prepares = 0;
    int Builds = 0;
    bool Prepare(const std::string& name, std::string& error) override {
        ++Prepares;
        if (name.rfind("Level", 0) != 0) {
            error = "scene '" + name + "' does not exist";
            return false;
        }
        return true;
    }
    bool Build(const std::string& name, Scene& scene, std::string&) override {
        ++Builds;
        scene.CreateGameObject(name + "Root");
        return true;
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        manager.SetSceneSource(&source);
        manager.LoadSceneSuccess.Add([this](const LoadSceneSuccessArgs& e) {
            events.push_back("success " + e.SceneAssetName + " " + std::any_cast<std::string>(e.UserData));
        });
        manager.LoadSceneFailure.Add(
            [this](const LoadSceneFailureArgs& e) { events.push_back("failure " + e.ErrorMessage); });
        manager.LoadSceneUpdate.Add([this](const LoadSceneUpdateArgs& e) { progress.push_back(e.Progress); });
        manager.UnloadSceneSuccess.Add(
            [this](const UnloadSceneSuccessArgs& e) { events.push_back("unloaded " + e.SceneAssetName); });
        manager.UnloadSceneFailure.Add(
            [this](const UnloadSceneFailureArgs& e) { events.push_back("unload failure " + e.ErrorMessage); });
    }
    void Frame() { manager.Update(1.0f / 60.0f, 1.0f / 60.0f); }

    LogCapture log;
    FakeSource source;
    SceneManager manager;
    std::vector<std::string> events;
    std::vector<float> progress;
};

TEST_F(SceneManagerTest, LoadSpansSeveralFramesWithRisingProgressBesideHome) {
    manager.AddLoadedScene(std::make_unique<Scene>("Home"));
    manager.SetLoadFrames(4);
    ASSERT_TRUE(manager.LoadScene("Level1", std::string("slot")));
    EXPECT_TRUE(manager.SceneIsLoading("Level1"));
    EXPECT_FALSE(manager.SceneIsLoaded("Level1"));
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_TRUE(events.empty()) << "frame " << frame;
        EXPECT_EQ(manager.GetLoadingSceneAssetNames(), std::vector<std::string>{"Level1"});
    }
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"success Level1 slot"});
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(manager.GetLoadedSceneAssetNames(), (std::vector<std::string>{"Home", "Level1"}));
    EXPECT_TRUE(manager.GetLoadingSceneAssetNames().empty());
    ASSERT_NE(manager.FindObject("Level1Root"), nullptr);
    EXPECT_EQ(source.Prepares, 1);
    EXPECT_EQ(source.Builds, 1);
}

TEST_F(SceneManagerTest, MissingSceneFailsWithMessageAndLeavesNothingBehind) {
    ASSERT_TRUE(manager.LoadScene("Nowhere", std::string("slot")));
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"failure scene 'Nowhere' does not exist"});
    EXPECT_FALSE(manager.SceneIsLoading("Nowhere"));
    EXPECT_FALSE(manager.SceneIsLoaded("Nowhere"));
    EXPECT_EQ(source.Builds, 0);
    Frame();
    EXPECT_EQ(events.size(), 1u) << "reported once";
}

TEST_F(SceneManagerTest, UnloadCompletesOnNextUpdateAndHomeStays) {
    manager.AddLoadedScene(std::make_unique<Scene>("Home"));
    manager.LoadScene("Level2", std::string("a"));
    for (int i = 0; i < manager.LoadFrames(); ++i) {
        Frame();
    }
    ASSERT_TRUE(manager.SceneIsLoaded("Level2"));
    ASSERT_TRUE(manager.UnloadScene("Level2"));
    EXPECT_TRUE(manager.SceneIsUnloading("Level2"));
    EXPECT_TRUE(manager.SceneIsLoaded("Level2"));
    Frame();
    EXPECT_EQ(events.back(), "unloaded Level2");
    EXPECT_EQ(manager.GetLoadedSceneAssetNames(), std::vector<std::string>{"Home"});
    EXPECT_EQ(manager.FindObject("Level2Root"), nullptr);
}

TEST_F(SceneManagerTest, RequestsThatCannotBeServedAreRefusedAtOnce) {
    manager.LoadScene("Level1", std::string("a"));
    struct Case {
        bool load;
        const char* name;
        const char* event;
    };
    const Case cases[] = {
        {true, "Level1", "failure Scene asset 'Level1' is being loaded."},
        {false, "Level1", "unload failure Scene asset 'Level1' is being loaded."},
        {false, "Level3", "unload failure Scene asset 'Level3' is not loaded yet."},
        {true, "", "failure Scene asset name is invalid."},
    };
    for (const Case& c : cases) {
        events.clear();
        const bool accepted = c.load ? manager.LoadScene(c.name, std::string("b")) : manager.UnloadScene(c.name);
        EXPECT_FALSE(accepted) << c.event;
        EXPECT_EQ(events, std::vector<std::string>{c.event});
    }
    for (int i = 0; i < manager.LoadFrames(); ++i) {
        Frame();
    }
    events.clear();
    EXPECT_FALSE(manager.LoadScene("Level1", std::string("c")));
    EXPECT_EQ(events, std::vector<std::string>{"failure Scene asset 'Level1' is already loaded."});
    manager.UnloadScene("Level1");
    events.clear();
    EXPECT_FALSE(manager.LoadScene("Level1", std::string("c")));
    EXPECT_EQ(events, std::vector<std::string>{"failure Scene asset 'Level1' is being unloaded."});
}

TEST_F(SceneManagerTest, LoadRequestedFromSuccessCallbackStartsOnNextUpdate) {
    manager.LoadSceneSuccess.Add([this](const LoadSceneSuccessArgs& e) {
        if (e.SceneAssetName == "Level1") {
            manager.LoadScene("Level2", std::string("chained"));
        }
    });
    manager.LoadScene("Level1", std::string("a"));
    for (int i = 0; i < manager.LoadFrames(); ++i) {
        Frame();
    }
    EXPECT_TRUE(manager.SceneIsLoading("Level2"));
    for (int i = 0; i < manager.LoadFrames(); ++i) {
        Frame();
    }
    EXPECT_TRUE(manager.SceneIsLoaded("Level2"));
    EXPECT_EQ(events.back(), "success Level2 chained");
}

}  // namespace
