/*
 * Checks which scenes PhysicsSceneSync mirrors into a PhysicsWorld, using one level loaded through
 * the scene manager and one scene held outside it. The tests place trigger boxes whose component
 * appends every trigger callback to a shared journal, advance the sync by a number of steps, then
 * read the journal. Reading also empties it, so each expectation covers just what happened since
 * the previous read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/PhysicsSceneSync.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

class Contacts : public Component {
public:
    explicit Contacts(std::vector<std::string>& journal) : m_Journal(journal) {}
    void OnTriggerEnter(Collider& other) override { m_Journal.push_back(Name() + ">" + Other(other) + ":enter"); }
    void OnTriggerExit(Collider& other) override { m_Journal.push_back(Name() + ">" + Other(other) + ":exit"); }
    bool HandlesTriggers() const override { return true; }

private:
    std::string Name() const { return GetGameObject().Name(); }
    static std::string Other(Collider& other) { return other.GetGameObject().Name(); }
    std::vector<std::string>& m_Journal;
};

// A scene outside the scene manager, the way the entity manager keeps its instances, beside a loaded level.
class PhysicsSceneWatch : public ::testing::Test {
protected:
    PhysicsSceneWatch() { m_Level = &m_Scenes.AddLoadedScene(std::make_unique<Scene>("Level")); }
    // Both scenes are torn down while the sync and the journal still exist. Left to the reverse
    // order of the members, the journal and the sync would go first, with the contact components
    // still holding a reference to the journal.
    ~PhysicsSceneWatch() override {
        m_Scenes.Shutdown();
        m_Instances.reset();
        m_Sync.reset();
    }

    GameObject& Trigger(Scene& scene, const std::string& name, float x) {
        GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition({x, 0, 0});
        object.AddComponent<Collider>(ColliderShape::Box).SetIsTrigger(true);
        object.AddComponent<Contacts>(m_Journal);
        return object;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            m_Sync->Step();
        }
    }
    std::string Take() {
        std::string text;
        for (const std::string& entry : m_Journal) {
            text += entry + ";";
        }
        m_Journal.clear();
        return text;
    }

    PhysicsWorld m_World;
    SceneManager m_Scenes;
    Scene* m_Level = nullptr;
    std::unique_ptr<Scene> m_Instances = std::make_unique<Scene>("Entities");
    std::unique_ptr<PhysicsSceneSync> m_Sync = std::make_unique<PhysicsSceneSync>(m_World, m_Scenes);
    std::vector<std::string> m_Journal;
};

TEST_F(PhysicsSceneWatch, ASceneOutsideTheManagerIsMirroredOnlyWhileWatched) {
    Trigger(*m_Level, "site", 0.0f);
    Trigger(*m_Instances, "player", 0.5f);
    Steps(3);
    EXPECT_EQ(Take(), "") << "an unwatched scene has no colliders in the world";

    m_Sync->WatchScene(*m_Instances);
    Steps(3);
    // Both objects carry a Contacts component, so one overlap writes two entries. Three steps
    // still give one enter per side, because a continuing pair is silent.
    EXPECT_EQ(Take(), "site>player:enter;player>site:enter;");

    // Ending the watch takes its colliders out and ends their pairs while both objects still exist.
    m_Sync->UnwatchScene(*m_Instances);
    Steps(1);
    EXPECT_EQ(Take(), "site>player:exit;player>site:exit;");
}

TEST_F(PhysicsSceneWatch, WatchingTwiceOrWatchingALoadedSceneMirrorsItOnce) {
    Trigger(*m_Level, "site", 0.0f);
    Trigger(*m_Instances, "player", 0.5f);
    m_Sync->WatchScene(*m_Instances);
    m_Sync->WatchScene(*m_Instances);
    // The level is already mirrored through the scene manager. A second set of colliders for
    // either scene would show up as extra enter entries below.
    m_Sync->WatchScene(*m_Level);
    Steps(3);
    EXPECT_EQ(Take(), "site>player:enter;player>site:enter;");
}

TEST_F(PhysicsSceneWatch, ObjectsCreatedInAWatchedSceneLaterGetContactsToo) {
    m_Sync->WatchScene(*m_Instances);
    Trigger(*m_Level, "site", 0.0f);
    Steps(2);
    GameObject& food = Trigger(*m_Instances, "food", 10.0f);
    Steps(2);
    EXPECT_EQ(Take(), "");
    // At x = 10 the food was out of reach of the site. Moving its transform shows that later
    // changes to an object created after WatchScene reach the world too.
    food.GetTransform().SetPosition({0.5f, 0, 0});
    Steps(2);
    EXPECT_EQ(Take(), "site>food:enter;food>site:enter;");
}

}  // namespace
