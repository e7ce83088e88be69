/*
 * Times one physics step of a crowded match, with the scene objects kept in step with the physics
 * world. BuildMatch fills the scene once, and after that each iteration moves the players and
 * bullets by writing their transforms and then steps the sync. Positions come from functions of
 * the index and step number, with no random numbers, so each run replays the same movement.
 * Trigger callbacks add to a single total, which is reported as an average per step and shows how
 * much contact work the timing contains.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

// A typical six-player match frame: foods resting on the ground, players with their pickup sensors running about,
// the build sites, a few foods falling physically and bullets in flight.
constexpr int kFoods = 150;
constexpr int kPlayers = 6;
constexpr int kSites = 24;
constexpr int kFalling = 10;
constexpr int kBullets = 20;
constexpr int kDropEvery = 75;  // steps between two drops of the falling foods

// Fifteen foods to a row, 2.3 m apart, so 150 foods make ten rows. Food 37 is in column 7 of row
// 2, at about x = 0.1, z = -6.4, give or take 0.3. At a height of 0.2 its 0.4 m box just rests on
// the ground.
glm::vec3 FoodSpot(int i) {
    // A loose grid with a little jitter, so the foods are not lined up with anything else.
    const float jitterX = std::sin(static_cast<float>(i) * 12.9898f) * 0.3f;
    const float jitterZ = std::cos(static_cast<float>(i) * 78.233f) * 0.3f;
    return {static_cast<float>(i % 15) * 2.3f - 16.0f + jitterX, 0.2f,
            static_cast<float>(i / 15) * 2.3f - 11.0f + jitterZ};
}
glm::vec3 PlayerSpot(int i, int step) {
    // The players start about 60 degrees apart (1.047 radians). Each step turns player 0 by 0.01
    // radians and player 5 by 0.015, so they keep changing places relative to each other.
    const float angle = static_cast<float>(i) * 1.047f + static_cast<float>(step) * 0.01f * (1.0f + 0.1f * i);
    const float radius = 6.0f + static_cast<float>(i) * 1.7f;
    return {std::cos(angle) * radius, 1.0f, std::sin(angle) * radius * 0.8f};
}
glm::vec3 SiteSpot(int i) {
    // 0.2618 radians is 15 degrees, so the 24 sites close one full circle, taking turns between a
    // radius of 20 and 23.
    const float angle = static_cast<float>(i) * 0.2618f;
    const float radius = i % 2 == 0 ? 20.0f : 23.0f;
    return {std::cos(angle) * radius, 1.0f, std::sin(angle) * radius};
}
glm::vec3 BulletSpot(int i, int step) {
    // Straight flights across the arena at 15 m/s, starting over at the far side.
    const float angle = static_cast<float>(i) * 0.314f;
    const glm::vec3 direction(std::cos(angle), 0.0f, std::sin(angle));
    // Each step adds 0.3 m, and the remainder by 50 brings the bullet back to -25 at the end of
    // its flight. The i * 13 spreads the start: at step 0, bullet 0 is at -25 and bullet 2 at
    // -17.2.
    const float travel = std::fmod(static_cast<float>(step + i * 13) * 0.3f, 50.0f) - 25.0f;
    return direction * travel + glm::vec3(0.0f, 0.8f, static_cast<float>(i % 5) - 2.0f);
}
glm::vec3 DropSpot(int i) {
    // The spots are 1.3 m apart and the boxes 0.4 m wide, so the foods do not touch when dropped.
    // Food 4 starts at x = -0.8 and a height of 2.9.
    return {static_cast<float>(i) * 1.3f - 6.0f, 2.5f + static_cast<float>(i % 3) * 0.4f, 3.0f};
}
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Adds both enters and exits to a total owned by the caller. Count must be set before the first
// step, because the handlers write through it.
class ContactCounter : public Component {
public:
    std::size_t* Count = nullptr;
    void OnTriggerEnter(Collider&) override { ++*Count; }
    void OnTriggerExit(Collider&) override { ++*Count; }
};

// Plain pointers to the parts that move. The scene owns them, so a Match is usable only as long as
// its scene is.
struct Match {
    std::vector<Transform*> Players;
    std::vector<Transform*> Bullets;
    std::vector<Rigidbody*> Falling;
};

Collider& AddTrigger(GameObject& object, ColliderShape shape) {
    auto& collider = object.AddComponent<Collider>(shape);
    collider.SetIsTrigger(true);
    return collider;
}

// The address of events is stored in the counters, so the variable has to live as long as the
// scene can still send callbacks.
Match BuildMatch(Scene& scene, std::size_t& events) {
    Match match;
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.SetLayer(PhysicsLayers::Ground);
    // The box is 1 m thick, so a centre at -0.5 puts its upper face at height 0.
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<Collider>().SetSize({60.0f, 1.0f, 60.0f});

    GameObject& foods = scene.CreateGameObject("Foods");
    for (int i = 0; i < kFoods; ++i) {
        GameObject& food = foods.CreateChild("Food" + std::to_string(i));
        food.SetLayer(PhysicsLayers::Foods);
        food.GetTransform().SetPosition(FoodSpot(i));
        AddTrigger(food, ColliderShape::Box).SetSize(glm::vec3(0.4f));
    }
    for (int i = 0; i < kPlayers; ++i) {
        GameObject& player = scene.CreateGameObject("Player" + std::to_string(i));
        player.GetTransform().SetPosition(PlayerSpot(i, 0));
        auto& capsule = AddTrigger(player, ColliderShape::Capsule);
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        // Kinematic, because the benchmark places the players itself and the simulation must not
        // push them.
        player.AddComponent<Rigidbody>().IsKinematic = true;
        player.AddComponent<ContactCounter>().Count = &events;
        // The sensor is a child, so it follows the player without being moved. It has its own
        // counter, and its 1.2 m sphere reaches well past the 0.5 m capsule.
        GameObject& sensor = player.CreateChild("Pickup");
        AddTrigger(sensor, ColliderShape::Sphere).SetRadius(1.2f);
        sensor.AddComponent<ContactCounter>().Count = &events;
        match.Players.push_back(&player.GetTransform());
    }
    for (int i = 0; i < kSites; ++i) {
        GameObject& site = scene.CreateGameObject("Site" + std::to_string(i));
        site.SetLayer(PhysicsLayers::Build);
        site.GetTransform().SetPosition(SiteSpot(i));
        site.GetTransform().SetRotation(glm::angleAxis(static_cast<float>(i) * 0.2618f, glm::vec3(0, 1, 0)));
        AddTrigger(site, ColliderShape::Box).SetSize({3.0f, 2.0f, 3.0f});
        site.AddComponent<ContactCounter>().Count = &events;
    }
    for (int i = 0; i < kFalling; ++i) {
        GameObject& food = scene.CreateGameObject("Falling" + std::to_string(i));
        food.SetLayer(PhysicsLayers::SimulatedPhysics);
        food.GetTransform().SetPosition(DropSpot(i));
        // Unlike the other foods these have a solid collider and a body that is not kinematic, so
        // they really fall and land.
        food.AddComponent<Collider>().SetSize(glm::vec3(0.4f));
        auto& body = food.AddComponent<Rigidbody>();
        body.Mass = 100.0f;
        match.Falling.push_back(&body);
    }
    for (int i = 0; i < kBullets; ++i) {
        GameObject& bullet = scene.CreateGameObject("Bullet" + std::to_string(i));
        bullet.GetTransform().SetPosition(BulletSpot(i, 0));
        // The diameter equals the 0.3 m a bullet travels per step, so the spheres of two
        // successive steps just meet and leave no gap along the flight.
        AddTrigger(bullet, ColliderShape::Sphere).SetRadius(0.15f);
        bullet.AddComponent<ContactCounter>().Count = &events;
        match.Bullets.push_back(&bullet.GetTransform());
    }
    return match;
}

void MoveMatch(Match& match, int step) {
    for (int i = 0; i < kPlayers; ++i) {
        match.Players[static_cast<std::size_t>(i)]->SetPosition(PlayerSpot(i, step));
    }
    for (int i = 0; i < kBullets; ++i) {
        match.Bullets[static_cast<std::size_t>(i)]->SetPosition(BulletSpot(i, step));
    }
    // Steps count from 1 in the benchmark, so the first fall comes from the positions set in
    // BuildMatch and the next drop is at step 75.
    if (step % kDropEvery == 0) {
        for (int i = 0; i < kFalling; ++i) {
            Rigidbody& body = *match.Falling[static_cast<std::size_t>(i)];
            body.GetTransform().SetPosition(DropSpot(i));
            // Rotation and spin are cleared and the velocity is overwritten, otherwise a food
            // would carry the motion of its last fall into the new one.
            body.GetTransform().SetRotation(kIdentity);
            body.Velocity = glm::vec3(0.0f, 0.0f, 0.5f);
            body.AngularVelocity = glm::vec3(0.0f);
        }
    }
}

void BM_MatchSceneSyncStep(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Error);
    PhysicsWorld world;
    SceneManager scenes;
    Scene& scene = scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
    // Declared after the world and the scenes it refers to, so it is destroyed before them.
    PhysicsSceneSync sync(world, scenes);
    std::size_t events = 0;
    Match match = BuildMatch(scene, events);
    sync.Step();  // the first step mirrors everything; the match frames come after
    int step = 0;
    // Drops the callbacks of the first step, where all overlaps of the starting positions are new,
    // so they do not raise the average.
    events = 0;
    for (auto _ : state) {
        ++step;
        MoveMatch(match, step);
        sync.Step();
    }
    // step has gone up once per iteration, so this is the mean number of enter and exit callbacks
    // in a step.
    state.counters["callbacks/step"] = benchmark::Counter(static_cast<double>(events) / static_cast<double>(step));
    state.counters["mirrored"] = sync.MirroredCount();
    // events is declared after scenes and would go out of scope first, so the scenes are shut down
    // here, while the counters still point at a living variable.
    scenes.Shutdown();
}
BENCHMARK(BM_MatchSceneSyncStep)->Unit(benchmark::kMicrosecond);

}  // namespace
