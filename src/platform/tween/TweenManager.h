#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/tween/PunchTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"

namespace platform {

// Owns every running top-level tween and advances them once per frame with the scaled (or real) frame time.
// New tweens begin on the next Update. A target is any object address used to kill or pause its tweens at once.
class TweenManager {
public:
    template <typename T>
    std::shared_ptr<ValueTween<T>> To(const void* target, std::function<T()> getter,
                                      std::function<void(const T&)> setter, T endValue, float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
        tween->SetTarget(target);
        Track(tween);
        return tween;
    }

    std::shared_ptr<PunchTween> Punch(const void* target, std::function<glm::vec3()> getter,
                                      std::function<void(const glm::vec3&)> setter, glm::vec3 punch, float duration,
                                      int vibrato = 10, float elasticity = 1.0f);
    std::shared_ptr<ShakeTween> Shake(const void* target, std::function<glm::vec3()> getter,
                                      std::function<void(const glm::vec3&)> setter, float duration, glm::vec3 strength,
                                      int vibrato = 10, float randomness = 90.0f);
    SequencePtr CreateSequence(const void* target = nullptr);
    // A callback after `seconds`, killed with its target like any tween.
    TweenPtr DelayedCall(const void* target, float seconds, std::function<void()> callback);

    int Kill(const void* target, bool complete = false);
    int Pause(const void* target);
    int Play(const void* target);
    int Restart(const void* target);
    bool IsTweening(const void* target) const;
    void KillAll();
    int ActiveCount() const;

    void Update(float scaledDelta, float realDelta);

private:
    void Track(const TweenPtr& tween);

    std::vector<TweenPtr> m_Tweens;
    // The tweens as Update found them, kept for its capacity (an update run inside another takes a fresh one).
    std::vector<TweenPtr> m_Running;
    std::vector<TweenPtr> m_Killing;
};

}  // namespace platform
