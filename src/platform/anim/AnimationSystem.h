#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/anim/ClipSet.h"
#include "platform/scene/CachedCast.h"

namespace platform {

class Animator;
class AnimationRig;
class ReadParts;
class Scene;
class SceneManager;

// Poses every live Animator of the watched scenes from the clip sets it is given, once per frame. Watched scenes are
// the scene manager's loaded scenes plus those given to WatchScene (the entity manager's instance scene).
//
// The animators keep the clock (the scene advances them with the scaled frame time and their Speed); Update only
// reads their state, normalised time and cross-fade and writes the parts' local transforms, so a pose always
// matches what the game asks the animator. Each animated object gets an AnimationRig that holds its rest pose.
// Pure scene-model code: headless runs pose exactly as windowed ones, or, given a reader, only what it reads.
class AnimationSystem {
public:
    // The game's clips; they must outlive the system and every rig it binds.
    explicit AnimationSystem(const std::vector<ClipSet>& sets);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Attach(SceneManager& scenes);
    void Detach();
    void WatchScene(Scene& scene);
    void UnwatchScene(Scene& scene);

    void Update();
    // Given a reader, rigs pose only what it reads (a run nobody watches); nullptr, the default, poses everything.
    // The reader must outlive its use.
    void SetReader(const ReadParts* reader) { m_Reader = reader; }

    // Animators posed (or found unchanged) by the last Update.
    std::size_t AnimatedCount() const { return m_Animated; }

    // A one-shot state that has reached its end: its last pose is held from here on.
    static bool IsClipFinished(const Animator& animator);

private:
    // The live animators of one scene with their rigs, kept until the scene's structure changes.
    struct SceneAnimators {
        const Scene* Owner = nullptr;
        std::uint64_t Version = 0;
        std::vector<std::pair<Animator*, AnimationRig*>> Entries;
    };

    void PoseScene(Scene& scene, std::size_t slot);
    void Collect(Scene& scene, SceneAnimators& cache);

    std::vector<SceneAnimators> m_Caches;
    CachedCast<Animator> m_AsAnimator;
    CachedCast<AnimationRig> m_AsRig;

    const std::vector<ClipSet>* m_Sets;
    SceneManager* m_Scenes = nullptr;
    std::vector<Scene*> m_ExtraScenes;
    std::size_t m_Animated = 0;
    const ReadParts* m_Reader = nullptr;
};

}  // namespace platform
