/*
 * Runs PhysicsSceneSync between scenes and a PhysicsWorld and checks what it brings back: trigger
 * callbacks, body transforms and ray hits. Tests change objects as game code would, and Step
 * carries the changes into the world, simulates, and returns contacts and poses; exits caused by
 * an object leaving arrive during the change itself. Recorder components write what they hear into
 * a journal that is compared as exact text, so the order and number of callbacks count. Scenes are
 * shut down while the mirror still exists, except in the lifetime test, which drops the mirror
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/PhysicsSceneSync.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

using Journal = std::vector<std::string>;

// Writes "owner>other:enter" for every contact it hears about; an optional action runs after.
class Recorder : public Component {
public:
    // The journal is held by reference and must outlive the component. The label tells several
    // recorders on one object apart, as in "player#1>site:enter".
    Recorder(Journal& journal, std::string label = {}) : m_Journal(journal), m_Label(std::move(label)) {}

    std::function<void(Collider&, bool enter)> Action;

    void OnTriggerEnter(Collider& other) override { Note(other, true); }
    void OnTriggerExit(Collider& other) override { Note(other, false); }
    // Makes the object a candidate for trigger pairs; a component that leaves this hook alone does
    // not.
    bool HandlesTriggers() const override { return true; }

private:
    void Note(Collider& other, bool enter) {
        std::string entry = GetGameObject().Name() + m_Label + ">" + other.GetGameObject().Name();
        m_Journal.push_back(entry + (enter ? ":enter" : ":exit"));
        // Runs last because an action may destroy objects: by then the entry is written and
        // neither name is needed any more.
        if (Action) {
            Action(other, enter);
        }
    }

    Journal& m_Journal;
    std::string m_Label;
};

class PhysicsSceneSyncTest : public ::testing::Test {
protected:
    PhysicsSceneSyncTest() {
        m_Level = &m_Scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
        m_Sync = std::make_unique<PhysicsSceneSync>(m_World, m_Scenes);
    }
    ~PhysicsSceneSyncTest() override {
        // Scenes first, so colliders leave while the mirror still listens.
        m_Scenes.Shutdown();
        m_Sync.reset();
    }

    // The box keeps its default size of 1, so two unrotated boxes overlap when their centres are
    // less than 1 apart on every axis. Without a scene argument the object goes into the fixture's
    // level.
    GameObject& Box(const std::string& name, const glm::vec3& position, bool trigger = true,
                    int layer = PhysicsLayers::Default, Scene* scene = nullptr) {
        GameObject& object = (scene ? *scene : *m_Level).CreateGameObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& collider = object.AddComponent<Collider>(ColliderShape::Box);
        collider.SetIsTrigger(trigger);
        return object;
    }
    Recorder& Listen(GameObject& object, const std::string& label = {}) {
        return object.AddComponent<Recorder>(m_Journal, label);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            m_Sync->Step();
        }
    }
    // Empties the journal as it reads it, so each check sees only what was heard since the
    // previous one.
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
    std::unique_ptr<PhysicsSceneSync> m_Sync;
    Journal m_Journal;
};

TEST_F(PhysicsSceneSyncTest, TriggerPairReachesEveryComponentOfBothObjectsOnce) {
    GameObject& player = Box("player", {0, 0, 0});
    GameObject& site = Box("site", {5, 0, 0});
    Listen(player, "#1");
    Listen(player, "#2");
    Listen(site);
    Steps(2);
    EXPECT_EQ(Take(), "");

    // From 4.5 to 5 is half a box, so the two now overlap by 0.5.
    player.GetTransform().SetPosition({4.5f, 0, 0});
    Steps(5);
    // Five steps of contact give one enter per recorder: a lasting overlap is not reported again.
    // The object created first hears first, and its components hear in the order they were added.
    EXPECT_EQ(Take(), "player#1>site:enter;player#2>site:enter;site>player:enter;");
    EXPECT_TRUE(m_Sync->IsOverlapping(*player.GetComponent<Collider>(), *site.GetComponent<Collider>()));

    player.GetTransform().SetPosition({-5, 0, 0});
    Steps(3);
    EXPECT_EQ(Take(), "player#1>site:exit;player#2>site:exit;site>player:exit;");
}

// Hears nothing: a component that leaves the trigger hooks alone.
class Bystander : public Component {};

TEST_F(PhysicsSceneSyncTest, ObjectsWithoutATriggerHandlerDoNotPairUntilOneGetsOne) {
    GameObject& food = Box("food", {0, 0, 0});
    GameObject& ground = Box("ground", {0.5f, 0, 0}, false);
    food.AddComponent<Bystander>();
    Steps(2);
    // The boxes overlap by half and one is a trigger, yet without a trigger handler on either side
    // no pair is formed.
    EXPECT_FALSE(m_Sync->IsOverlapping(*food.GetComponent<Collider>(), *ground.GetComponent<Collider>()));

    // Nothing moves here. Adding a handler is enough for the next step to find the overlap that
    // was there all along.
    Recorder& recorder = Listen(ground);
    Steps(1);
    EXPECT_EQ(Take(), "ground>food:enter;");
    EXPECT_TRUE(m_Sync->IsOverlapping(*food.GetComponent<Collider>(), *ground.GetComponent<Collider>()));

    // The handler going away ends the contact, and no one is left to hear the exit.
    GameObject::DestroyImmediate(&recorder);
    Steps(1);
    EXPECT_EQ(Take(), "");
    EXPECT_FALSE(m_Sync->IsOverlapping(*food.GetComponent<Collider>(), *ground.GetComponent<Collider>()));
}

TEST_F(PhysicsSceneSyncTest, MovingAParentCarriesItsChildColliderIntoTheVolume) {
    GameObject& carrier = m_Level->CreateGameObject("carrier");
    GameObject& sensor = carrier.CreateChild("sensor");
    sensor.GetTransform().SetLocalPosition({0, 0, 2});
    sensor.AddComponent<Collider>(ColliderShape::Sphere).SetIsTrigger(true);
    Listen(sensor);
    Box("food", {10, 0, 2}, false);
    // The first step mirrors the sensor at its old place, so that the next one has to notice the
    // parent's move.
    Steps(1);
    carrier.GetTransform().SetPosition({10, 0, 0});
    // The sensor's own transform is untouched: parent x = 10 plus local z = 2 puts it at (10, 0,
    // 2), right on the food.
    Steps(1);
    EXPECT_EQ(Take(), "sensor>food:enter;");
}

TEST_F(PhysicsSceneSyncTest, LayerMatrixAndLayerChangesDecideThePairs) {
    struct Case {
        int layerA;
        int layerB;
        bool collide;
        const char* expected;
    };
    const Case cases[] = {
        {PhysicsLayers::Foods, PhysicsLayers::Build, true, "a>b:enter;b>a:enter;"},
        {PhysicsLayers::Foods, PhysicsLayers::Build, false, ""},
        {PhysicsLayers::SimulatedPhysics, PhysicsLayers::Ground, false, ""},
        {PhysicsLayers::MenuScene, PhysicsLayers::MenuModel, true, "a>b:enter;b>a:enter;"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one case's layer setting out of the next.
        PhysicsWorld world;
        SceneManager scenes;
        Scene& scene = scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
        PhysicsSceneSync sync(world, scenes);
        // The layers are passed in swapped order on purpose of coverage: the setting has to hold
        // whichever object of the pair comes first.
        world.SetLayerCollision(c.layerB, c.layerA, c.collide);
        Journal journal;
        for (const char* name : {"a", "b"}) {
            GameObject& object = scene.CreateGameObject(name);
            object.SetLayer(name[0] == 'a' ? c.layerA : c.layerB);
            object.AddComponent<Collider>().SetIsTrigger(true);
            object.AddComponent<Recorder>(journal);
        }
        sync.Step();
        // The second step must add nothing, neither a repeated enter nor a late one.
        sync.Step();
        std::string text;
        for (const std::string& entry : journal) {
            text += entry + ";";
        }
        EXPECT_EQ(text, c.expected) << c.layerA << "/" << c.layerB;
        // The journal was declared after the scenes and would die before them, so the scenes are
        // shut down while it and the mirror still exist.
        scenes.Shutdown();
    }

    // An object that changes layer while overlapping leaves the pair, as a food does when it starts to fall.
    m_World.SetLayerCollision(PhysicsLayers::SimulatedPhysics, PhysicsLayers::Build, false);
    GameObject& food = Box("food", {0, 0, 0}, true, PhysicsLayers::Foods);
    Box("site", {0, 0, 0}, true, PhysicsLayers::Build);
    Listen(food);
    Steps(1);
    EXPECT_EQ(Take(), "food>site:enter;");
    // Neither object moves; the new layer alone has to end the pair by the next step.
    food.SetLayerRecursively(PhysicsLayers::SimulatedPhysics);
    Steps(1);
    EXPECT_EQ(Take(), "food>site:exit;");
}

TEST_F(PhysicsSceneSyncTest, EveryWayOfLeavingSendsTheExitsAtOnceAndOnlyOnce) {
    struct Case {
        const char* name;
        // Makes the food leave. The callback may destroy it, so the loop does not use the food
        // afterwards.
        std::function<void(GameObject& food, Scene& scene)> leave;
    };
    const Case cases[] = {
        {"deactivate the object", [](GameObject& food, Scene&) { food.SetActive(false); }},
        {"deactivate the parent",
         [](GameObject& food, Scene&) { food.GetTransform().Parent()->GetGameObject().SetActive(false); }},
        {"disable the collider", [](GameObject& food, Scene&) { food.GetComponent<Collider>()->SetEnabled(false); }},
        {"destroy at the end of the frame",
         [](GameObject& food, Scene& scene) {
             GameObject::Destroy(&food);
             scene.FlushDestroyed();
         }},
        {"destroy at once", [](GameObject& food, Scene&) { GameObject::DestroyImmediate(&food); }},
        {"destroy the parent at once",
         [](GameObject& food, Scene&) {
             GameObject::DestroyImmediate(&food.GetTransform().Parent()->GetGameObject());
         }},
        {"destroy the collider",
         [](GameObject& food, Scene&) { GameObject::DestroyImmediate(food.GetComponent<Collider>()); }},
        {"clear the scene", [](GameObject&, Scene& scene) { scene.Clear(); }},
    };
    // The sensor lives in a scene of its own, so it survives the clearing of the level and can
    // hear the exit.
    Scene& home = m_Scenes.AddLoadedScene(std::make_unique<Scene>("Home"));
    for (const Case& c : cases) {
        GameObject& holder = m_Level->CreateGameObject("holder");
        GameObject& food = holder.CreateChild("food");
        food.AddComponent<Collider>().SetIsTrigger(true);
        Listen(food);
        GameObject& sensor = Box("sensor", {0, 0, 0}, true, PhysicsLayers::Default, &home);
        Listen(sensor);
        Steps(1);
        ASSERT_EQ(Take(), "food>sensor:enter;sensor>food:enter;") << c.name;
        // The holder has no collider and is not mirrored, which leaves the food and the sensor.
        ASSERT_EQ(m_Sync->MirroredCount(), 2) << c.name;

        c.leave(food, *m_Level);
        // No step has run since the food left, so the exits were sent within the leaving call. The
        // food hears its own exit as well, even when it is being destroyed.
        EXPECT_EQ(Take(), "food>sensor:exit;sensor>food:exit;") << c.name;
        // Further steps must neither send the exits a second time nor pair the two again.
        Steps(3);
        EXPECT_EQ(Take(), "") << c.name;
        EXPECT_EQ(m_Sync->MirroredCount(), 1) << c.name;
        // Both scenes are emptied, so the next case starts from a world without colliders.
        m_Level->Clear();
        home.Clear();
        Steps(1);
        EXPECT_EQ(m_Sync->MirroredCount(), 0) << c.name;
        Take();
    }
}

TEST_F(PhysicsSceneSyncTest, ReactivatedObjectEntersAgainOnTheNextStep) {
    GameObject& food = Box("food", {0, 0, 0});
    Box("sensor", {0, 0, 0});
    Listen(food);
    Steps(1);
    food.SetActive(false);
    // No step lies between off and on. The exit is sent at once, while the new enter has to wait
    // for a step, so the journal shows the first enter and the exit only.
    food.SetActive(true);
    EXPECT_EQ(Take(), "food>sensor:enter;food>sensor:exit;");
    Steps(1);
    EXPECT_EQ(Take(), "food>sensor:enter;");
}

TEST_F(PhysicsSceneSyncTest, HandlerThatHidesTheOtherSideStopsItsEntersAndSendsItsExits) {
    GameObject& player = Box("player", {0, 0, 0});
    GameObject& food = Box("food", {0, 0, 0});
    GameObject& other = Box("other", {0, 0.2f, 0});
    Recorder& first = Listen(player, "#1");
    Listen(player, "#2");
    Listen(food);
    Listen(other);
    // The player takes the food on contact: the food vanishes inside the first handler.
    first.Action = [](Collider& touched, bool enter) {
        if (enter && touched.GetGameObject().Name() == "food") {
            GameObject::DestroyImmediate(&touched.GetGameObject());
        }
    };
    Steps(1);
    // Handles follow creation order: player-food is the first pair, then player-other, then food-other (never sent).
    EXPECT_EQ(Take(),
              "player#1>food:enter;"
              "player#1>food:exit;player#2>food:exit;food>player:exit;"
              "player#1>other:enter;player#2>other:enter;other>player:enter;");
    Steps(2);
    EXPECT_EQ(Take(), "");
    // The food is gone from the mirror; player and other remain.
    EXPECT_EQ(m_Sync->MirroredCount(), 2);
}

// Between structure changes only the colliders that told of a change are looked at again: every way a collider can
// change without a structure change must still reach the world.
TEST_F(PhysicsSceneSyncTest, ChangesBetweenStructureChangesAllReachTheWorld) {
    struct Case {
        const char* name;
        std::function<void(GameObject& holder, GameObject& probe)> change;
    };
    // The site spans x = -3.5 to -2.5 and the probe starts at x = 3. A size of 14 reaches back to
    // 3 - 7 = -4, whether set on the collider or by scale; the centre offset and the move both put
    // the probe's box at x = -3. Each change alone is therefore enough to create the overlap.
    const Case cases[] = {
        {"grown through its setter",
         [](GameObject&, GameObject& probe) { probe.GetComponent<Collider>()->SetSize(glm::vec3(14.0f)); }},
        {"centre moved",
         [](GameObject&, GameObject& probe) {
             probe.GetComponent<Collider>()->SetCenter({-6.0f, 0, 0});
         }},
        {"moved by its grandparent",
         [](GameObject& holder, GameObject&) {
             holder.GetTransform().SetPosition({-3.0f, 0, 0});
         }},
        {"scaled by its grandparent",
         [](GameObject& holder, GameObject&) { holder.GetTransform().SetLocalScale(glm::vec3(14.0f)); }},
    };
    for (const Case& c : cases) {
        SceneManager scenes;
        Scene& level = scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
        PhysicsWorld world;
        PhysicsSceneSync sync(world, scenes);
        GameObject& site = level.CreateGameObject("site");
        site.GetTransform().SetPosition({-3.0f, 0, 0});
        site.AddComponent<Collider>().SetIsTrigger(true);
        GameObject& holder = level.CreateGameObject("holder");
        holder.GetTransform().SetPosition({3.0f, 0, 0});
        // The object in between has no collider, so a change to the holder has to pass through it
        // to reach the probe.
        GameObject& probe = holder.CreateChild("middle").CreateChild("probe");
        probe.AddComponent<Collider>().SetIsTrigger(true);
        Journal journal;
        probe.AddComponent<Recorder>(journal);
        // These steps take in the newly built scene, so the change below arrives when the
        // structure has already settled.
        for (int i = 0; i < 3; ++i) {
            sync.Step();
        }
        EXPECT_TRUE(journal.empty()) << c.name;
        c.change(holder, probe);
        sync.Step();
        EXPECT_EQ(journal, Journal{"probe>site:enter"}) << c.name;
        scenes.Shutdown();
    }
}

TEST_F(PhysicsSceneSyncTest, ABodyTurnedKinematicBetweenStructureChangesStopsFalling) {
    GameObject& food = Box("food", {0, 3, 0}, false, PhysicsLayers::SimulatedPhysics);
    auto& body = food.AddComponent<Rigidbody>();
    Steps(10);
    const float fallen = food.GetTransform().Position().y;
    EXPECT_LT(fallen, 3.0f);
    // Assigned directly on the component while nothing is added or removed, so the following steps
    // have to pick up the new value by themselves.
    body.IsKinematic = true;
    Steps(10);
    // Exact equality: the body must stand still, not just fall more slowly.
    EXPECT_EQ(food.GetTransform().Position().y, fallen);
    body.IsKinematic = false;
    Steps(10);
    EXPECT_LT(food.GetTransform().Position().y, fallen);
}

TEST_F(PhysicsSceneSyncTest, DynamicBodyFallsOntoTheGroundAndWritesItsTransform) {
    GameObject& ground = Box("ground", {0, -0.5f, 0}, false, PhysicsLayers::Ground);
    // Centred at y = -0.5 with a height of 1, the ground has its top at y = 0.
    ground.GetComponent<Collider>()->SetSize({40, 1, 40});
    GameObject& food = Box("food", {0, 3, 0}, false, PhysicsLayers::SimulatedPhysics);
    food.GetComponent<Collider>()->SetSize(glm::vec3(0.4f));
    auto& body = food.AddComponent<Rigidbody>();
    body.Mass = 100.0f;
    Steps(10);
    EXPECT_LT(food.GetTransform().Position().y, 3.0f);
    // The simulated velocity is written back to the component, not just the position.
    EXPECT_LT(body.Velocity.y, -1.0f);
    Steps(190);
    // Half of the food's size of 0.4 is 0.2, the height of its centre when it rests on the ground.
    EXPECT_NEAR(food.GetTransform().Position().y, 0.2f, 0.05f);
    EXPECT_NEAR(food.GetTransform().Position().x, 0.0f, 0.05f);
    EXPECT_LT(glm::length(body.Velocity), 0.05f);

    // Teleported by game code: the body starts again from there.
    food.GetTransform().SetPosition({5, 2, 0});
    Steps(1);
    EXPECT_NEAR(food.GetTransform().Position().x, 5.0f, 1e-4f);
    // It falls again after the jump, but a single step takes it down by far less than 0.1.
    EXPECT_LT(food.GetTransform().Position().y, 2.0f);
    EXPECT_GT(food.GetTransform().Position().y, 1.9f);
}

TEST_F(PhysicsSceneSyncTest, ImpulseAndTorqueAsVelocityChangesIgnoreMass) {
    // Without gravity, the velocities below come from the queued forces alone.
    m_World.SetGravity({0, 0, 0});
    GameObject& heavy = Box("heavy", {0, 0, 0}, false);
    auto& heavyBody = heavy.AddComponent<Rigidbody>();
    heavyBody.Mass = 100.0f;
    // Placed 10 away so that the two boxes cannot touch and disturb each other.
    GameObject& light = Box("light", {10, 0, 0}, false);
    auto& lightBody = light.AddComponent<Rigidbody>();
    lightBody.Mass = 1.0f;

    // A falling food: torque and impulse queued in the same frame the body was added.
    for (Rigidbody* body : {&heavyBody, &lightBody}) {
        body->AddTorque({0, 0, 3}, ForceMode::VelocityChange);
        body->AddForce({0, 0, 0.5f}, ForceMode::VelocityChange);
    }
    Steps(1);
    EXPECT_NEAR(heavyBody.Velocity.z, 0.5f, 1e-4f);
    EXPECT_NEAR(lightBody.Velocity.z, 0.5f, 1e-4f);
    EXPECT_NEAR(heavyBody.AngularVelocity.z, 3.0f, 0.01f);

    // A plain impulse does depend on the mass.
    heavyBody.AddForce({1, 0, 0}, ForceMode::Impulse);
    lightBody.AddForce({1, 0, 0}, ForceMode::Impulse);
    Steps(1);
    // Impulse divided by mass: 1 / 100 = 0.01 for the heavy body and 1 / 1 = 1 for the light one.
    EXPECT_NEAR(heavyBody.Velocity.x, 0.01f, 1e-4f);
    EXPECT_NEAR(lightBody.Velocity.x, 1.0f, 1e-4f);

    // With the two steps above this makes 50. Moving 0.5 at a speed of 0.5 takes one second, so a
    // step stands for 0.02 s.
    Steps(48);
    EXPECT_NEAR(heavy.GetTransform().Position().z, 0.5f, 0.02f);
    // glm::eulerAngles returns radians. The check asks only for a clear turn, not for an exact
    // angle.
    EXPECT_GT(std::abs(glm::eulerAngles(heavy.GetTransform().Rotation()).z), 0.5f);
}

TEST_F(PhysicsSceneSyncTest, RemovingTheBodyLeavesTheColliderWhereItFellAndKinematicBodiesFollowTheirTransform) {
    GameObject& ground = Box("ground", {0, -0.5f, 0}, false, PhysicsLayers::Ground);
    ground.GetComponent<Collider>()->SetSize({40, 1, 40});
    GameObject& food = Box("food", {0, 2, 0}, false, PhysicsLayers::SimulatedPhysics);
    // A pointer, because the body is destroyed and replaced by a new one further down.
    auto* body = &food.AddComponent<Rigidbody>();
    Steps(100);
    const glm::vec3 landed = food.GetTransform().Position();
    // The box has size 1, so it rests with its centre 0.5 above the ground.
    EXPECT_NEAR(landed.y, 0.5f, 0.05f);

    GameObject::DestroyImmediate(body);
    // As a trigger the box is no longer held up by the ground, so a leftover body would show at
    // once as a fall.
    food.GetComponent<Collider>()->SetIsTrigger(true);
    Steps(20);
    EXPECT_EQ(food.GetTransform().Position(), landed);

    // A kinematic body is moved by game code only.
    body = &food.AddComponent<Rigidbody>();
    body->IsKinematic = true;
    // A force queued on a kinematic body must not move it now, nor be saved up for later.
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(20);
    EXPECT_EQ(food.GetTransform().Position(), landed);
    body->IsKinematic = false;
    food.GetComponent<Collider>()->SetIsTrigger(false);
    food.GetTransform().SetPosition({0, 3, 0});
    Steps(5);
    // Had the upward velocity change of 100 been kept until the body became dynamic, the box would
    // have shot up from 3 instead of falling.
    EXPECT_LT(food.GetTransform().Position().y, 3.0f);
}

TEST_F(PhysicsSceneSyncTest, RaycastsReturnTheCollidersNearestFirst) {
    Box("near", {0, 0, 5}, false, PhysicsLayers::Foods);
    Box("far", {0, 0, 10}, false, PhysicsLayers::Build);
    GameObject& hidden = Box("hidden", {0, 0, 7}, false, PhysicsLayers::Foods);
    Box("volume", {0, 0, 2}, true);
    // Switched off before the first step, so the box at z = 7 must not appear between the other
    // two.
    hidden.SetActive(false);
    Steps(1);

    std::string names;
    for (const SceneRaycastHit& hit : m_Sync->RaycastAll({0, 0, 0}, {0, 0, 1}, 500.0f)) {
        // Distances are written in tenths as whole numbers, which keeps float noise out of the
        // text. The ray meets the near face, half a unit before the centre: the box at z = 5 gives
        // 4.5, written as 45.
        names += hit.Hit->GetGameObject().Name() + "@" + std::to_string(std::lround(hit.Distance * 10)) + ";";
    }
    EXPECT_EQ(names, "volume@15;near@45;far@95;");

    // The last argument leaves triggers out; otherwise the volume at 1.5 would be the nearest hit.
    auto hit = m_Sync->Raycast({0, 0, 0}, {0, 0, 1}, 500.0f, PhysicsLayers::AllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Hit->GetGameObject().Name(), "near");
    // The mask lets the ray pass the volume and the near box, which are on other layers.
    hit = m_Sync->Raycast({0, 0, 0}, {0, 0, 1}, 500.0f, PhysicsLayers::GetMask({"Build"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Hit->GetGameObject().Name(), "far");
    EXPECT_FALSE(m_Sync->Raycast({0, 0, 0}, {0, 1, 0}, 500.0f));
}

TEST_F(PhysicsSceneSyncTest, ShapesFollowScaleCentreAndCapsuleAxis) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> setUp;
        glm::vec3 position;
        bool overlaps;  // against a unit box trigger at the origin
    };
    // The target's face is at x = 0.5. A sphere at 1.8 needs a radius above 1.3 to reach it, which
    // the threefold scale provides and the plain sphere lacks. The offset moves a centre from 2.0
    // to 0.5, right onto the face. A capsule of radius 0.2 at 1.3 ends at 1.1 when upright, so it
    // can reach the target only when it lies along x.
    const Case cases[] = {
        {"scaled sphere reaches",
         [](GameObject& o) { o.GetTransform().SetLocalScale(glm::vec3(3.0f)); },
         {1.8f, 0, 0},
         true},
        {"unscaled sphere does not", [](GameObject&) {}, {1.8f, 0, 0}, false},
        {"centre offset reaches back",
         [](GameObject& o) {
             o.GetComponent<Collider>()->SetCenter({-1.5f, 0, 0});
         },
         {2.0f, 0, 0},
         true},
        {"capsule along x reaches sideways",
         [](GameObject& o) {
             o.GetComponent<Collider>()->SetDirection(0);
             o.GetComponent<Collider>()->SetRadius(0.2f);
         },
         {1.3f, 0, 0},
         true},
        {"capsule along y does not",
         [](GameObject& o) { o.GetComponent<Collider>()->SetRadius(0.2f); },
         {1.3f, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        Box("target", {0, 0, 0});
        GameObject& probe = m_Level->CreateGameObject("probe");
        auto& collider = probe.AddComponent<Collider>(
            std::string(c.name).find("capsule") != std::string::npos ? ColliderShape::Capsule : ColliderShape::Sphere);
        collider.SetIsTrigger(true);
        probe.GetTransform().SetPosition(c.position);
        c.setUp(probe);
        Listen(probe);
        Steps(1);
        EXPECT_EQ(Take(), c.overlaps ? "probe>target:enter;" : "") << c.name;
        // Target and probe are removed and the journal emptied, so an exit from this case cannot
        // show up in the next.
        m_Level->Clear();
        Steps(1);
        Take();
    }
}

// A small match-like scene: bodies tumbling onto the ground through trigger volumes. With churn, objects without
// colliders come and go every step (as effects and markers do in a match), which must change nothing.
std::string RunScenario(bool churn = false) {
    PhysicsWorld world;
    SceneManager scenes;
    Scene& scene = scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
    PhysicsSceneSync sync(world, scenes);
    Journal journal;
    // Created first, so the ground is root object 0 and volume0 is root object 1; the index used
    // further down relies on this order.
    GameObject& ground = scene.CreateGameObject("ground");
    ground.AddComponent<Collider>().SetSize({40, 1, 40});
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    for (int i = 0; i < 6; ++i) {
        GameObject& volume = scene.CreateGameObject("volume" + std::to_string(i));
        volume.GetTransform().SetPosition({i * 1.5f, 2.5f, 0});
        volume.AddComponent<Collider>().SetIsTrigger(true);
        volume.AddComponent<Recorder>(journal);
        GameObject& food = scene.CreateGameObject("food" + std::to_string(i));
        // Volumes span y = 2 to 3 and the lowest food starts at y = 4, so contacts begin during
        // the fall. The growing offsets give every food a different path.
        food.GetTransform().SetPosition({i * 1.5f + 0.1f, 4.0f + i * 0.3f, 0.05f * i});
        food.AddComponent<Collider>(i % 2 == 0 ? ColliderShape::Box : ColliderShape::Sphere);
        auto& body = food.AddComponent<Rigidbody>();
        body.AddTorque({0, 0, static_cast<float>(i)}, ForceMode::VelocityChange);
        body.AddForce({0.3f * i, 0, 0}, ForceMode::VelocityChange);
    }
    for (int step = 0; step < 250; ++step) {
        if (churn) {
            // The spark handles triggers but has no collider. It is the newest root object, which
            // is why back() finds it again after the step.
            scene.CreateGameObject("spark").AddComponent<Recorder>(journal);
            if (step % 3 == 0) {
                // Markers stay as children of volume0. They are not root objects, so they do not
                // appear in the state text.
                scene.GetRootGameObjects()[1]->CreateChild("marker" + std::to_string(step));
            }
        }
        if (step == 120) {
            // A collider switched off mid-run: its pairs end in both runs alike.
            scene.GetRootGameObjects()[1]->GetComponent<Collider>()->SetEnabled(false);
        }
        sync.Step();
        if (churn) {
            GameObject::DestroyImmediate(scene.GetRootGameObjects().back());
        }
    }
    // The journal comes first, then position and rotation of each root object. std::to_string
    // writes six decimals, so runs are compared to that precision.
    std::string state;
    for (const std::string& entry : journal) {
        state += entry + ";";
    }
    for (GameObject* object : scene.GetRootGameObjects()) {
        const glm::vec3 p = object->GetTransform().Position();
        const glm::quat q = object->GetTransform().Rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
            state += std::to_string(v) + ",";
        }
    }
    scenes.Shutdown();
    return state;
}

TEST(PhysicsSceneSyncDeterminism, SameSceneAndInputsGiveTheSameRun) {
    const std::string first = RunScenario();
    // Makes sure the run had contacts at all; two runs in which nothing happened would also be
    // equal.
    EXPECT_NE(first.find("volume0>food0:enter;"), std::string::npos);
    EXPECT_NE(first.find(":exit;"), std::string::npos);
    EXPECT_EQ(first, RunScenario());
}

TEST(PhysicsSceneSyncDeterminism, ObjectsWithoutCollidersComingAndGoingChangeNothing) {
    const std::string quiet = RunScenario();
    EXPECT_NE(quiet.find("volume0>food0:exit;"), std::string::npos) << "the switched-off volume ends its pair";
    EXPECT_EQ(RunScenario(true), quiet);
}

TEST(PhysicsSceneSyncLifetime, MirrorDroppedBeforeItsScenesLeavesNoListenerBehind) {
    PhysicsWorld world;
    SceneManager scenes;
    Scene& scene = scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
    auto sync = std::make_unique<PhysicsSceneSync>(world, scenes);
    GameObject& object = scene.CreateGameObject("box");
    auto& collider = object.AddComponent<Collider>();
    sync->Step();
    // The step has made the mirror the collider's listener, a raw pointer that would dangle if the
    // mirror went away without clearing it.
    EXPECT_EQ(collider.Listener(), sync.get());
    sync.reset();
    EXPECT_EQ(collider.Listener(), nullptr);
    // The mirror also takes its colliders out of the world, although the scene object still
    // exists.
    EXPECT_EQ(world.ColliderCount(), 0);
    object.SetActive(false);  // must not reach the freed mirror
    scenes.Shutdown();
}

}  // namespace
