/*
 * Poses the animators of the watched scenes once per Update. Each scene gets a cache slot by its
 * position in the walk, holding pairs of animator and rig that Collect rebuilds when the scene or
 * its structure version differs. PoseScene then gives an animator without a rig a new one, binds
 * the rig to the best matching clip set and lets it pose through the current reader.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/AnimationRig.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace platform {

AnimationSystem::AnimationSystem(const std::vector<ClipSet>& sets) : m_Sets(&sets) {}

void AnimationSystem::Attach(SceneManager& scenes) {
    m_Scenes = &scenes;
}

void AnimationSystem::Detach() {
    m_Scenes = nullptr;
}

void AnimationSystem::WatchScene(Scene& scene) {
    if (std::find(m_ExtraScenes.begin(), m_ExtraScenes.end(), &scene) == m_ExtraScenes.end()) {
        m_ExtraScenes.push_back(&scene);
    }
}

void AnimationSystem::UnwatchScene(Scene& scene) {
    std::erase(m_ExtraScenes, &scene);
}

void AnimationSystem::Update() {
    m_Animated = 0;
    std::size_t slot = 0;
    if (m_Scenes != nullptr) {
        for (Scene* scene : m_Scenes->LoadedScenes()) {  // posing loads and unloads nothing
            PoseScene(*scene, slot++);
        }
    }
    // Extra scenes take the slots after the loaded ones, so a change in the number of loaded
    // scenes shifts them; the owner check in PoseScene then rebuilds their lists.
    for (Scene* scene : m_ExtraScenes) {
        PoseScene(*scene, slot++);
    }
}

void AnimationSystem::PoseScene(Scene& scene, std::size_t slot) {
    if (m_Caches.size() <= slot) {
        m_Caches.resize(slot + 1);
    }
    SceneAnimators& cache = m_Caches[slot];
    // Versions never repeat across scenes, so a scene at a freed scene's address cannot match an old list.
    if (cache.Owner != &scene || cache.Version != scene.StructureVersion()) {
        Collect(scene, cache);
    }
    for (auto& [animator, rig] : cache.Entries) {
        if (rig == nullptr) {
            // Adding the rig changes the scene's structure; the list is collected again next frame.
            rig = &animator->GetGameObject().AddComponent<AnimationRig>();
        }
        // A new rig has no library yet, so it is bound before its first pose; later a changed
        // number of states binds it again.
        if (rig->Library() != m_Sets || rig->BoundStateCount() != animator->States.size()) {
            rig->Bind(m_Sets, ClipSet::Choose(*m_Sets, animator->States), *animator);
        }
        rig->Pose(*animator, m_Reader);
        ++m_Animated;
    }
}

void AnimationSystem::Collect(Scene& scene, SceneAnimators& cache) {
    cache.Entries.clear();
    for (Component* component : scene.ComponentsOfKind(ComponentKind::Animator)) {
        Animator* animator = component->IsActiveAndEnabled() ? m_AsAnimator(*component) : nullptr;
        if (animator == nullptr) {
            continue;
        }
        AnimationRig* rig = nullptr;
        for (const auto& other : animator->GetGameObject().Components()) {
            // A destroyed rig does not count as found, so PoseScene adds a fresh one.
            if (!other->IsDestroyed()) {
                if (AnimationRig* found = m_AsRig(*other)) {
                    rig = found;
                    break;
                }
            }
        }
        cache.Entries.emplace_back(animator, rig);
    }
    cache.Owner = &scene;
    cache.Version = scene.StructureVersion();
}

bool AnimationSystem::IsClipFinished(const Animator& animator) {
    for (const AnimatorState& state : animator.States) {
        if (state.Name == animator.CurrentState()) {
            // A looping state never counts as finished, whatever its time, and a current state
            // that is not in the list falls through to false.
            return !state.Loop && animator.NormalizedTime() >= 1.0f;
        }
    }
    return false;
}

}  // namespace platform
