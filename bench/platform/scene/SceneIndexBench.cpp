#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

class Ticking : public Component {
protected:
    void Update(float elapseSeconds) override { m_Time += elapseSeconds; }

private:
    float m_Time = 0.0f;
};

class Idle : public Component {};

// The instance scene of a busy match: 14 entity groups holding about 200 entities of four to five objects each,
// with colliders, bodies, animators and components that hook nothing per frame.
struct InstanceScene {
    Scene scene{"Entity Instances"};
    std::vector<GameObject*> entities;

    InstanceScene() {
        for (int group = 0; group < 14; ++group) {
            GameObject& root = scene.CreateGameObject("Entity Group - " + std::to_string(group));
            for (int i = 0; i < 15; ++i) {
                GameObject& entity = root.CreateChild("Entity" + std::to_string(i));
                entity.AddComponent<Ticking>();
                entity.AddComponent<Collider>();
                entity.AddComponent<Idle>();
                GameObject& model = entity.CreateChild("Model");
                model.AddComponent<Animator>();
                for (const char* part : {"Body", "Head", "Arm"}) {
                    model.CreateChild(part).AddComponent<Idle>();
                }
                if (i % 3 == 0) {
                    entity.AddComponent<Rigidbody>();
                }
                entities.push_back(&entity);
            }
        }
        scene.Update(0.0f);
        scene.Update(0.0f);
    }
};

// One object switched on or off deep in one entity, then what a frame reads: the update pass and the lists of
// the physics mirror and the animation system.
void BM_SceneStructureChangeThenFrame(benchmark::State& state) {
    InstanceScene world;
    std::size_t next = 0;
    for (auto _ : state) {
        GameObject& part =
            world.entities[next % world.entities.size()]->GetTransform().GetChild(0)->GetChild(1)->GetGameObject();
        part.SetActive(!part.ActiveSelf());
        ++next;
        world.scene.Update(0.016f);
        benchmark::DoNotOptimize(world.scene.ComponentsOfKind(ComponentKind::Physics).size());
        benchmark::DoNotOptimize(world.scene.ComponentsOfKind(ComponentKind::Animator).size());
    }
}
BENCHMARK(BM_SceneStructureChangeThenFrame);

// An entity with a long stack of carried objects moves twice a frame; only the carrier is read.
void BM_TransformMoveCarrierWithStack(benchmark::State& state) {
    Scene scene("Carry");
    GameObject& carrier = scene.CreateGameObject("Player");
    Transform* top = &carrier.GetTransform();
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        GameObject& food = top->GetGameObject().CreateChild("Food" + std::to_string(i));
        food.CreateChild("Mesh");
        top = &food.GetTransform();
    }
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.01f;
        carrier.GetTransform().SetPosition({x, 0.0f, 0.0f});
        carrier.GetTransform().SetRotation(glm::angleAxis(x, glm::vec3(0.0f, 1.0f, 0.0f)));
        benchmark::DoNotOptimize(carrier.GetTransform().ChangeStamp());
    }
}
BENCHMARK(BM_TransformMoveCarrierWithStack)->Arg(40);

}  // namespace

BENCHMARK_MAIN();
