/*
 * Measures the cost of one physics step over the same arena in two setups: directly on a
 * PhysicsWorld, and through scene objects that PhysicsSceneSync steps. The three spot functions
 * and the constants fix the layout, so both benchmarks place their objects identically and can be
 * compared. Each one builds its world outside the timed loop, then per iteration moves the
 * sensors, tosses the bodies on every hundredth step, and steps once. Trigger activity is summed
 * along the way and reported as an average per step.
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

// An arena at its busiest: 250 resting food triggers, 50 moving sensors (players, bullets) sweeping through them,
// and 100 falling foods tossed up again every 100 steps so the solver never idles.
constexpr int kResting = 250;
constexpr int kSweeping = 50;
constexpr int kBodies = 100;
constexpr int kTossEvery = 100;

// Fills a grid of 25 columns, 1.6 apart, row by row: i = 27 is column 2, row 1, so x = 3.2 - 20 =
// -16.8 and z = 1.6 - 8 = -6.4.
glm::vec3 RestingSpot(int i) {
    return {static_cast<float>(i % 25) * 1.6f - 20.0f, 0.2f, static_cast<float>(i / 25) * 1.6f - 8.0f};
}
// Runs each sensor round an ellipse half as deep as it is wide. At 0.02 radians a step a full turn
// takes about 314 steps; i % 10 picks one of ten radii from 4 to 17.5, and 0.7 * i spreads the
// starting angles. The result depends only on i and step, so every run follows the same paths.
glm::vec3 SweepSpot(int i, int step) {
    const float angle = static_cast<float>(i) * 0.7f + static_cast<float>(step) * 0.02f;
    const float radius = 4.0f + static_cast<float>(i % 10) * 1.5f;
    return {std::cos(angle) * radius, 0.5f, std::sin(angle) * radius * 0.5f};
}
// Ten bodies to a row, each row 0.5 higher and 1 further along z than the last: i = 37 starts at x
// = 4, y = 3.5, z = -2.
glm::vec3 BodySpot(int i) {
    return {static_cast<float>(i % 10) * 2.0f - 10.0f, 2.0f + static_cast<float>(i / 10) * 0.5f,
            static_cast<float>(i / 10) * 1.0f - 5.0f};
}
const glm::vec3 kToss(0.0f, 4.0f, 0.5f);
// glm's quaternion constructor takes w first, so this is no rotation.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

void BM_WorldStep(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Error);
    PhysicsWorld world;
    ColliderDesc ground;
    ground.Shape = PhysicsShape::Box({60.0f, 1.0f, 60.0f});
    ground.Layer = PhysicsLayers::Ground;
    ground.Position = {0.0f, -0.5f, 0.0f};
    world.CreateCollider(ground);
    // Incremented before use: foods get handles 2 to 251, sweepers 252 to 301 and bodies 302 to
    // 401, so no two of them share one.
    std::int64_t handle = 1;
    for (int i = 0; i < kResting; ++i) {
        ColliderDesc d;
        d.Shape = PhysicsShape::Box(glm::vec3(0.4f));
        d.Body = BodyType::Kinematic;
        d.IsTrigger = true;
        d.Layer = PhysicsLayers::Foods;
        d.UserHandle = ++handle;
        d.Position = RestingSpot(i);
        world.CreateCollider(d);
    }
    // The position in this vector must stay the sensor number given to SweepSpot, because the
    // timed loop pairs the two by index.
    std::vector<ColliderId> sweepers;
    for (int i = 0; i < kSweeping; ++i) {
        ColliderDesc d;
        d.Shape = PhysicsShape::Sphere(1.0f);
        d.Body = BodyType::Kinematic;
        d.IsTrigger = true;
        d.UserHandle = ++handle;
        d.Position = SweepSpot(i, 0);
        sweepers.push_back(world.CreateCollider(d));
    }
    std::vector<ColliderId> bodies;
    for (int i = 0; i < kBodies; ++i) {
        ColliderDesc d;
        d.Shape = i % 2 == 0 ? PhysicsShape::Box(glm::vec3(0.4f)) : PhysicsShape::Sphere(0.25f);
        d.Body = BodyType::Dynamic;
        d.Mass = 100.0f;
        d.Layer = PhysicsLayers::SimulatedPhysics;
        d.UserHandle = ++handle;
        d.Position = BodySpot(i);
        bodies.push_back(world.CreateCollider(d));
    }
    int step = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        ++step;
        // New poses go in before Step, so the events read afterwards belong to this step's
        // positions.
        for (int i = 0; i < kSweeping; ++i) {
            world.SetPose(sweepers[static_cast<std::size_t>(i)], SweepSpot(i, step), kIdentity);
        }
        if (step % kTossEvery == 0) {
            for (ColliderId body : bodies) {
                world.AddForce(body, kToss, ForceMode::VelocityChange);
            }
        }
        world.Step();
        events += world.LastTriggerEvents().size();
    }
    // step has counted every iteration, so this is the mean over the whole run.
    state.counters["events/step"] = benchmark::Counter(static_cast<double>(events) / static_cast<double>(step));
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

class ContactCounter : public Component {
public:
    // Must be set before the first callback, which dereferences it unchecked. All sensors point at
    // one shared total, and an enter with its later exit adds two.
    std::size_t* Count = nullptr;
    void OnTriggerEnter(Collider&) override { ++*Count; }
    void OnTriggerExit(Collider&) override { ++*Count; }
};

// The same arena built from scene objects: the step also mirrors every object and delivers the callbacks.
void BM_SceneSyncStep(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Error);
    PhysicsWorld world;
    SceneManager scenes;
    Scene& scene = scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
    PhysicsSceneSync sync(world, scenes);
    std::size_t events = 0;

    GameObject& ground = scene.CreateGameObject("Ground");
    ground.SetLayer(PhysicsLayers::Ground);
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<Collider>().SetSize({60.0f, 1.0f, 60.0f});
    GameObject& foods = scene.CreateGameObject("Foods");
    for (int i = 0; i < kResting; ++i) {
        GameObject& food = foods.CreateChild("Food" + std::to_string(i));
        food.SetLayer(PhysicsLayers::Foods);
        food.GetTransform().SetPosition(RestingSpot(i));
        auto& collider = food.AddComponent<Collider>();
        collider.SetSize(glm::vec3(0.4f));
        collider.SetIsTrigger(true);
    }
    // These raw pointers are held while more objects are created and through the whole timed loop,
    // so the sensors must stay alive and in place.
    std::vector<Transform*> sweepers;
    for (int i = 0; i < kSweeping; ++i) {
        GameObject& sensor = scene.CreateGameObject("Sensor" + std::to_string(i));
        sensor.GetTransform().SetPosition(SweepSpot(i, 0));
        auto& collider = sensor.AddComponent<Collider>(ColliderShape::Sphere);
        collider.SetRadius(1.0f);
        collider.SetIsTrigger(true);
        sensor.AddComponent<ContactCounter>().Count = &events;
        sweepers.push_back(&sensor.GetTransform());
    }
    std::vector<Rigidbody*> bodies;
    GameObject& falling = scene.CreateGameObject("Falling");
    for (int i = 0; i < kBodies; ++i) {
        GameObject& food = falling.CreateChild("Body" + std::to_string(i));
        food.SetLayer(PhysicsLayers::SimulatedPhysics);
        food.GetTransform().SetPosition(BodySpot(i));
        // Size and radius are both set whatever the shape, with the numbers BM_WorldStep uses: 0.4
        // for the even-numbered boxes, 0.25 for the odd-numbered spheres.
        auto& collider = food.AddComponent<Collider>(i % 2 == 0 ? ColliderShape::Box : ColliderShape::Sphere);
        collider.SetSize(glm::vec3(0.4f));
        collider.SetRadius(0.25f);
        auto& body = food.AddComponent<Rigidbody>();
        body.Mass = 100.0f;
        bodies.push_back(&body);
    }
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < kSweeping; ++i) {
            sweepers[static_cast<std::size_t>(i)]->SetPosition(SweepSpot(i, step));
        }
        if (step % kTossEvery == 0) {
            for (Rigidbody* body : bodies) {
                body->AddForce(kToss, ForceMode::VelocityChange);
            }
        }
        sync.Step();
    }
    state.counters["callbacks/step"] = benchmark::Counter(static_cast<double>(events) / static_cast<double>(step));
    state.counters["mirrored"] = sync.MirroredCount();
    // Comes after the mirrored count is read and while events, which the ContactCounters point at,
    // still exists: events is declared after scenes and so is destroyed before it.
    scenes.Shutdown();
}
BENCHMARK(BM_SceneSyncStep)->Unit(benchmark::kMicrosecond);

}  // namespace
