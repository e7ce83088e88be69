/*
 * Times one animation frame for a crowd of players. The setup builds each player as a small object
 * tree with an Animator on its skin, then lets an AnimationSystem watch the scene. Every iteration
 * starts a few cross-fades, advances all animators by a fixed step and updates the system once, in
 * that order, so the update sees the new times.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "entity/ClipLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr std::array<const char*, 6> Cycle = {"Ani_Run",   "Ani_Run2", "Ani_Idle",
                                              "Ani_Idle2", "Ani_Hit",  "Ani_Cheering"};

void AddPart(GameObject& root, const char* name, glm::vec3 position, float roll = 0.0f) {
    GameObject& part = root.CreateChild(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, roll});
    if (std::string(name) == "Head") {
        part.CreateChild("EyeL");
        part.CreateChild("EyeR");
    }
}

// A player as the game shows it: the entity root, the skin under it with the animator and its parts.
Animator& AddPlayer(Scene& scene, int index) {
    GameObject& player = scene.CreateGameObject("Player" + std::to_string(index));
    player.CreateChild("HandNode");
    player.CreateChild("HUDNode");
    GameObject& skin = player.CreateChild("Skin_10001");
    AddPart(skin, "Body", {0.0f, 0.95f, 0.0f});
    AddPart(skin, "Head", {0.0f, 1.75f, 0.0f});
    AddPart(skin, "ArmL", {-0.45f, 1.0f, 0.0f}, -15.0f);
    AddPart(skin, "ArmR", {0.45f, 1.0f, 0.0f}, 15.0f);
    AddPart(skin, "LegL", {-0.17f, 0.3f, 0.0f});
    AddPart(skin, "LegR", {0.17f, 0.3f, 0.0f});
    AddPart(skin, "Cappoint", {0.0f, 2.02f, 0.0f});
    AddPart(skin, "FirePoint", {0.5f, 1.05f, 0.35f});
    auto& animator = skin.AddComponent<Animator>();
    animator.States = {{"Ani_Idle", 1.2f, true},     {"Ani_Idle2", 1.2f, true}, {"Ani_Run", 0.6f, true},
                       {"Ani_Run2", 0.6f, true},     {"Ani_Hit", 0.7f, false},  {"Ani_Attack", 0.7f, false},
                       {"Ani_Cheering", 1.5f, true}, {"Ani_Death", 1.2f, false}};
    // The index spreads clips and offsets so the players do not move in step: player 7 gets
    // Cycle[1], "Ani_Run2", with 0.91 as the second argument.
    animator.Play(Cycle[static_cast<std::size_t>(index) % Cycle.size()], 0.13f * static_cast<float>(index));
    return animator;
}

// 200 players; every frame a few of them change state with the game's 0.2 s cross-fade, so about one in ten is
// fading at any time. Idle clutter (food on the ground) shows what walking the instance scene costs.
void BM_Animate200Players(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const int clutter = static_cast<int>(state.range(1));
    Scene scene("Instances");
    std::vector<Animator*> animators;
    for (int i = 0; i < players; ++i) {
        animators.push_back(&AddPlayer(scene, i));
    }
    // These objects have no Animator. Comparing the run with 2000 of them to the run with none
    // gives their cost.
    for (int i = 0; i < clutter; ++i) {
        scene.CreateGameObject("Food" + std::to_string(i)).CreateChild("Visual");
    }
    AnimationSystem system{arena::ClipLibrary::Sets()};
    system.WatchScene(scene);
    // One update runs before the loop, so work done only the first time is not measured.
    system.Update();
    std::size_t frame = 0;
    for (auto _ : state) {
        ++frame;
        // Fades start only on every sixth frame: frame 6 takes animators 6, 18, 30 and so on,
        // frame 12 takes 0, 12, 24. Animator 12 gets Cycle[(12 + 2) % 6], "Ani_Idle", on frame 12
        // and Cycle[4] on frame 24, so a fade always leads to a different clip than the one
        // before.
        for (std::size_t i = frame % 12; i < animators.size(); i += 12) {
            if (frame % 6 == 0) {
                animators[i]->CrossFade(Cycle[(i + frame / 6) % Cycle.size()], 0.2f);
            }
        }
        for (Animator* animator : animators) {
            animator->Advance(Frame);
        }
        system.Update();
    }
    // front() needs at least one player, so the first argument must not be 0.
    benchmark::DoNotOptimize(animators.front()->GetTransform().GetChild(0)->LocalPosition());
    state.counters["animated"] = static_cast<double>(system.AnimatedCount());
}
BENCHMARK(BM_Animate200Players)->Args({200, 0})->Args({200, 2000})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
