#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/AnimationRig.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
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
    if (m_Scenes != nullptr) {
        for (Scene* scene : m_Scenes->GetLoadedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                Visit(*root);
            }
        }
    }
    for (Scene* scene : m_ExtraScenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            Visit(*root);
        }
    }
}

void AnimationSystem::Visit(GameObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    Animator* animator = nullptr;
    AnimationRig* rig = nullptr;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (animator == nullptr) {
            if (auto* found = dynamic_cast<Animator*>(component.get())) {
                animator = found;
                continue;
            }
        }
        if (rig == nullptr) {
            rig = dynamic_cast<AnimationRig*>(component.get());
        }
    }
    if (animator != nullptr && animator->Enabled()) {
        if (rig == nullptr) {
            rig = &object.AddComponent<AnimationRig>();
        }
        if (rig->Library() != m_Sets || rig->BoundStateCount() != animator->States.size()) {
            rig->Bind(m_Sets, ClipLibrary::ChooseSet(*m_Sets, animator->States), *animator);
        }
        rig->Pose(*animator);
        ++m_Animated;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        Visit(child->GetGameObject());
    }
}

bool AnimationSystem::IsClipFinished(const Animator& animator) {
    for (const AnimatorState& state : animator.States) {
        if (state.Name == animator.CurrentState()) {
            return !state.Loop && animator.NormalizedTime() >= 1.0f;
        }
    }
    return false;
}

}  // namespace platform
