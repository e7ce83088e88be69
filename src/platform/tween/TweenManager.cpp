/*
 * Creates tweens, holds them in one list and steps them once per Update. A new tween is tracked
 * before it is returned, and the caller can still set its delay, loops or callbacks before the
 * next Update begins it. Calls by target find their tweens by comparing addresses. A killed tween
 * stays listed until the sweep at the end of Update, so the queries check its state and not just
 * its presence.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace platform {

namespace {

// Changes nothing while it runs; only the end of its duration matters, where DelayedCall hangs its
// callback on OnComplete.
class CallbackTween : public Tween {
public:
    explicit CallbackTween(float seconds) : Tween(seconds) {}

protected:
    void Apply(float, int) override {}
};

}  // namespace

void TweenManager::Track(const TweenPtr& tween) {
    m_Tweens.push_back(tween);
}

std::shared_ptr<PunchTween> TweenManager::Punch(const void* target, std::function<glm::vec3()> getter,
                                                std::function<void(const glm::vec3&)> setter, glm::vec3 punch,
                                                float duration, int vibrato, float elasticity) {
    auto tween =
        std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity);
    tween->SetTarget(target);
    Track(tween);
    return tween;
}

std::shared_ptr<ShakeTween> TweenManager::Shake(const void* target, std::function<glm::vec3()> getter,
                                                std::function<void(const glm::vec3&)> setter, float duration,
                                                glm::vec3 strength, int vibrato, float randomness) {
    auto tween =
        std::make_shared<ShakeTween>(std::move(getter), std::move(setter), strength, duration, vibrato, randomness);
    tween->SetTarget(target);
    Track(tween);
    return tween;
}

SequencePtr TweenManager::CreateSequence(const void* target) {
    auto sequence = std::make_shared<Sequence>();
    sequence->SetTarget(target);
    Track(sequence);
    return sequence;
}

TweenPtr TweenManager::DelayedCall(const void* target, float seconds, std::function<void()> callback) {
    auto tween = std::make_shared<CallbackTween>(seconds);
    tween->SetTarget(target).SetEase(Ease::Linear).OnComplete(std::move(callback));
    Track(tween);
    return tween;
}

int TweenManager::Kill(const void* target, bool complete) {
    int count = 0;
    // Copy: completing a tween runs callbacks that may start or kill others. Only the matching ones are kept, in a
    // list kept for its capacity (a kill run inside another takes a fresh one).
    std::vector<TweenPtr> tweens = std::move(m_Killing);
    tweens.clear();
    for (const TweenPtr& t : m_Tweens) {
        if (t->Target() == target) {
            tweens.push_back(t);
        }
    }
    for (const TweenPtr& t : tweens) {
        // Checked again for each tween, because a callback of an earlier one may have killed this
        // one or put it into a sequence.
        if (t->IsActive() && !t->IsNested()) {
            t->Kill(complete);
            ++count;
        }
    }
    // Released before the list is stored, or m_Killing would hold on to the killed tweens until
    // the next Kill.
    tweens.clear();
    m_Killing = std::move(tweens);
    return count;
}

int TweenManager::Pause(const void* target) {
    int count = 0;
    for (const TweenPtr& t : m_Tweens) {
        if (t->Target() == target && t->IsPlaying() && !t->IsNested()) {
            t->Pause();
            ++count;
        }
    }
    return count;
}

int TweenManager::Play(const void* target) {
    int count = 0;
    for (const TweenPtr& t : m_Tweens) {
        // Only paused tweens pass; a completed one is left out and needs Restart.
        if (t->Target() == target && t->IsActive() && !t->IsPlaying() && !t->IsComplete() && !t->IsNested()) {
            t->Play();
            ++count;
        }
    }
    return count;
}

int TweenManager::Restart(const void* target) {
    int count = 0;
    for (const TweenPtr& t : m_Tweens) {
        // Unlike Play, this also takes completed tweens that were not auto-killed, and ones still
        // running.
        if (t->Target() == target && t->IsActive() && !t->IsNested()) {
            t->Restart();
            ++count;
        }
    }
    return count;
}

bool TweenManager::IsTweening(const void* target) const {
    // A tween waiting out its delay counts, a paused one does not.
    return std::any_of(m_Tweens.begin(), m_Tweens.end(),
                       [&](const TweenPtr& t) { return t->Target() == target && t->IsPlaying() && !t->IsNested(); });
}

void TweenManager::KillAll() {
    // Moved out first, so a tween tracked while the loop runs goes into the emptied list and is
    // not killed.
    std::vector<TweenPtr> tweens = std::move(m_Tweens);
    m_Tweens.clear();
    for (const TweenPtr& t : tweens) {
        t->Kill(false);
    }
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(m_Tweens.begin(), m_Tweens.end(),
                                          [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenManager::Update(float scaledDelta, float realDelta) {
    // Tweens created during this update begin on the next one.
    std::vector<TweenPtr> tweens = std::move(m_Running);
    tweens.assign(m_Tweens.begin(), m_Tweens.end());
    for (const TweenPtr& t : tweens) {
        if (t->IsNested() || !t->IsActive()) {
            continue;
        }
        bool completed = t->Advance(t->UsesRealTime() ? realDelta : scaledDelta);
        // With auto-kill off, a completed tween stays active and listed, so Restart can still
        // reach it.
        if (completed && t->AutoKill()) {
            t->Kill(false);
        }
    }
    // Sweeps m_Tweens and not the copy, so tweens added during the loop are kept. Nested ones
    // leave too, as their sequence holds and drives them.
    m_Tweens.erase(std::remove_if(m_Tweens.begin(), m_Tweens.end(),
                                  [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); }),
                   m_Tweens.end());
    tweens.clear();  // the last hold on the finished ones, as before
    m_Running = std::move(tweens);
}

}  // namespace platform
