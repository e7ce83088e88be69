/*
 * Drives SceneManager through loads and unloads against a fake source and checks its callbacks,
 * its state queries and the events it hands to an EventPool. The fixture turns each callback into
 * a line in events and collects load progress separately, while Frame plays one update at 60
 * frames per second. An accepted request only queues work, which later calls of Frame carry on and
 * report. A request that cannot be served is refused and reported inside the call itself.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/SceneEvents.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

// Scenes "Level1".."Level3" exist; each gets one root named after the scene.
class FakeSource : public SceneSource {
public:
    // These counts let a test show that a load spread over several frames still asks the source
    // only once.
    int Prepares = 0;
    int Builds = 0;
    bool Prepare(const std::string& name, std::string& error) override {
        ++Prepares;
        // A search limited to position 0 matches only a prefix, so every name that begins with
        // "Level" passes and "Nowhere" does not.
        if (name.rfind("Level", 0) != 0) {
            error = "scene '" + name + "' does not exist";
            return false;
        }
        return true;
    }
    bool Build(const std::string& name, Scene& scene, std::string&) override {
        ++Builds;
        // The root's name is derived from the scene's, so FindObject("Level1Root") tells whether
        // that scene's content is present.
        scene.CreateGameObject(name + "Root");
        return true;
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        manager.SetSceneSource(&source);
        manager.LoadSceneSuccess.Add([this](const LoadSceneSuccessArgs& e) {
            // any_cast throws unless the value holds exactly a std::string. That is why loads that
            // can succeed pass std::string("...") and not a bare literal, which would be stored as
            // const char*.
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
    // Members are destroyed in reverse order, so the source outlives the manager that was given a
    // pointer to it.
    FakeSource source;
    SceneManager manager;
    std::vector<std::string> events;
    std::vector<float> progress;
};

TEST_F(SceneManagerTest, LoadSpansSeveralFramesWithRisingProgressBesideHome) {
    manager.AddLoadedScene(std::make_unique<Scene>("Home"));
    // Four frames make each step a quarter, and quarters are exact in binary, so the progress list
    // can be compared with plain equality.
    manager.SetLoadFrames(4);
    ASSERT_TRUE(manager.LoadScene("Level1", std::string("slot")));
    EXPECT_TRUE(manager.SceneIsLoading("Level1"));
    EXPECT_FALSE(manager.SceneIsLoaded("Level1"));
    // Three of the four frames must leave the scene loading and raise no success; the fourth one
    // finishes it.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_TRUE(events.empty()) << "frame " << frame;
        EXPECT_EQ(manager.GetLoadingSceneAssetNames(), std::vector<std::string>{"Level1"});
    }
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"success Level1 slot"});
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // Loading adds a scene beside those already there, so Home remains and comes first.
    EXPECT_EQ(manager.GetLoadedSceneAssetNames(), (std::vector<std::string>{"Home", "Level1"}));
    EXPECT_TRUE(manager.GetLoadingSceneAssetNames().empty());
    ASSERT_NE(manager.FindObject("Level1Root"), nullptr);
    EXPECT_EQ(source.Prepares, 1);
    EXPECT_EQ(source.Builds, 1);
}

TEST_F(SceneManagerTest, MissingSceneFailsWithMessageAndLeavesNothingBehind) {
    // The request is accepted although the scene does not exist, because that comes to light only
    // when the next update asks the source.
    ASSERT_TRUE(manager.LoadScene("Nowhere", std::string("slot")));
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"failure scene 'Nowhere' does not exist"});
    EXPECT_FALSE(manager.SceneIsLoading("Nowhere"));
    EXPECT_FALSE(manager.SceneIsLoaded("Nowhere"));
    // A failed Prepare ends the load, so Build is not reached.
    EXPECT_EQ(source.Builds, 0);
    // One more frame shows that the failed request was dropped and is not tried again.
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
    // Between the request and the next update a scene counts as loaded and unloading at once, so
    // code that asks only SceneIsLoaded would still take it for present.
    EXPECT_TRUE(manager.SceneIsLoaded("Level2"));
    Frame();
    EXPECT_EQ(events.back(), "unloaded Level2");
    EXPECT_EQ(manager.GetLoadedSceneAssetNames(), std::vector<std::string>{"Home"});
    EXPECT_EQ(manager.FindObject("Level2Root"), nullptr);
}

TEST_F(SceneManagerTest, RequestsThatCannotBeServedAreRefusedAtOnce) {
    // No frame follows, so Level1 is still loading while the table below runs.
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
        // Cleared for each case, so the comparison below proves that exactly one event was raised,
        // and during the call.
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
    // Again no frame follows, which holds Level1 in its unloading state for the last refusal.
    manager.UnloadScene("Level1");
    events.clear();
    EXPECT_FALSE(manager.LoadScene("Level1", std::string("c")));
    EXPECT_EQ(events, std::vector<std::string>{"failure Scene asset 'Level1' is being unloaded."});
}

TEST_F(SceneManagerTest, LoadRequestedFromSuccessCallbackStartsOnNextUpdate) {
    manager.LoadSceneSuccess.Add([this](const LoadSceneSuccessArgs& e) {
        // Without the name check, the success of Level2 would ask for Level2 once more.
        if (e.SceneAssetName == "Level1") {
            manager.LoadScene("Level2", std::string("chained"));
        }
    });
    manager.LoadScene("Level1", std::string("a"));
    for (int i = 0; i < manager.LoadFrames(); ++i) {
        Frame();
    }
    // The request came from inside the update that finished Level1. That update must not advance
    // it, so Level2 still needs its full number of frames.
    EXPECT_TRUE(manager.SceneIsLoading("Level2"));
    for (int i = 0; i < manager.LoadFrames(); ++i) {
        Frame();
    }
    EXPECT_TRUE(manager.SceneIsLoaded("Level2"));
    EXPECT_EQ(events.back(), "success Level2 chained");
}

// Game code subscribes by event id; the pool gets the same story as the callbacks, in the same update.
TEST_F(SceneManagerTest, EventPoolMirrorsEveryCallbackWithNameAndUserData) {
    EventPool pool;
    // The callbacks set up by the fixture stay connected, so the manager serves both ways of
    // listening during this test.
    manager.SetEventPool(&pool);
    std::vector<std::string> pooled;
    auto slot = [](const std::any& data) { return std::any_cast<std::string>(data); };
    pool.Subscribe<LoadSceneUpdateEventArgs>([&](const void* sender, LoadSceneUpdateEventArgs& e) {
        EXPECT_EQ(sender, &manager);
        // With two load frames the progress is 0.5 and then 1.0, which gives exactly 50 and 100.
        // The cast cuts off decimals, so other frame counts could print one less than expected.
        pooled.push_back("update " + e.SceneAssetName + " " + slot(e.UserData) + " " +
                         std::to_string(static_cast<int>(e.Progress * 100)));
    });
    pool.Subscribe<LoadSceneSuccessEventArgs>([&](const void*, LoadSceneSuccessEventArgs& e) {
        pooled.push_back("success " + e.SceneAssetName + " " + slot(e.UserData));
    });
    pool.Subscribe<LoadSceneFailureEventArgs>([&](const void*, LoadSceneFailureEventArgs& e) {
        pooled.push_back("failure " + e.SceneAssetName + " " + slot(e.UserData) + ": " + e.ErrorMessage);
    });
    pool.Subscribe<UnloadSceneSuccessEventArgs>([&](const void*, UnloadSceneSuccessEventArgs& e) {
        pooled.push_back("unloaded " + e.SceneAssetName + " " + slot(e.UserData));
    });
    pool.Subscribe<UnloadSceneFailureEventArgs>([&](const void*, UnloadSceneFailureEventArgs& e) {
        pooled.push_back("unload failure " + e.SceneAssetName + " " + slot(e.UserData));
    });
    manager.AddLoadedScene(std::make_unique<Scene>("Home"));
    manager.SetLoadFrames(2);
    manager.LoadScene("Level1", std::string("play"));
    // This name lacks the "Level" prefix, so it fails in the first frame while Level1 is halfway
    // through.
    manager.LoadScene("Broken", std::string("pre"));
    Frame();
    Frame();
    manager.UnloadScene("Level1", std::string("unload"));
    // Refused on the spot because Level3 was never loaded. Its event therefore comes before
    // "unloaded Level1", although that unload was asked for first and waits for the next frame.
    manager.UnloadScene("Level3", std::string("none"));
    Frame();
    // The first line holds the first frame, the second line the second frame. The failed load
    // reports no progress at all.
    const std::vector<std::string> expected = {
        "update Level1 play 50",      "failure Broken pre: scene 'Broken' does not exist",
        "update Level1 play 100",     "success Level1 play",
        "unload failure Level3 none", "unloaded Level1 unload",
    };
    EXPECT_EQ(pooled, expected);
    EXPECT_EQ(pool.QueuedCount(), 0u) << "delivered at once, nothing waits for the pool's update";
    EXPECT_EQ(manager.GetLoadedSceneAssetNames(), std::vector<std::string>{"Home"});
}

TEST_F(SceneManagerTest, UnloadRequestedWhileAnotherLoadsLeavesBothStories) {
    manager.AddLoadedScene(std::make_unique<Scene>("Home"));
    manager.LoadScene("Level1", std::string("a"));
    for (int i = 0; i < manager.LoadFrames(); ++i) {
        Frame();
    }
    ASSERT_TRUE(manager.LoadScene("Level2", std::string("b")));
    // Puts Level2 one frame into its load before the unload of Level1 is requested.
    Frame();
    ASSERT_TRUE(manager.UnloadScene("Level1"));
    EXPECT_TRUE(manager.SceneIsLoading("Level2"));
    EXPECT_TRUE(manager.SceneIsUnloading("Level1"));
    // Starts at 1 because Level2 has already had one frame. Finishing on time shows that the
    // unload did not cost the load a frame.
    for (int i = 1; i < manager.LoadFrames(); ++i) {
        Frame();
    }
    EXPECT_EQ(manager.GetLoadedSceneAssetNames(), (std::vector<std::string>{"Home", "Level2"}));
    EXPECT_FALSE(manager.SceneIsUnloading("Level1"));
    EXPECT_FALSE(manager.SceneIsLoading("Level2"));
}

}  // namespace
