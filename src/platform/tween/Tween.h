#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType { Restart, Yoyo, Incremental };

// A timed change. Time runs as: delay, then `loops` passes of `duration` (-1 loops: endless).
// A tween captures its start values when its delay is over, not when it is created.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    explicit Tween(float duration) : m_Duration(duration) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease) {
        m_Ease = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        m_Delay = seconds;
        return *this;
    }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        m_Loops = loops == 0 ? 1 : loops;
        m_LoopType = type;
        return *this;
    }
    // Real time ignores the game speed (menus during slow motion).
    Tween& SetUpdate(bool realTime) {
        m_RealTime = realTime;
        return *this;
    }
    Tween& SetAutoKill(bool autoKill) {
        m_AutoKill = autoKill;
        return *this;
    }
    Tween& SetTarget(const void* target) {
        m_Target = target;
        return *this;
    }
    Tween& OnStart(std::function<void()> fn) {
        m_OnStart = std::move(fn);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> fn) {
        m_OnUpdate = std::move(fn);
        return *this;
    }
    Tween& OnStepComplete(std::function<void()> fn) {
        m_OnStepComplete = std::move(fn);
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        m_OnComplete = std::move(fn);
        return *this;
    }
    Tween& OnKill(std::function<void()> fn) {
        m_OnKill = std::move(fn);
        return *this;
    }

    void Pause() { m_Playing = false; }
    void Play();
    // Back to the start values and playing again (also after completion of a tween that is not auto-killed).
    void Restart();
    // Jumps to the end (for endless loops: the end of the current pass) and completes.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const { return m_Playing && !m_Killed && !m_Completed; }
    bool IsComplete() const { return m_Completed; }
    bool IsNested() const { return m_Nested; }
    bool UsesRealTime() const { return m_RealTime; }
    bool AutoKill() const { return m_AutoKill; }
    const void* Target() const { return m_Target; }
    float Duration() const { return m_Duration; }
    float Delay() const { return m_Delay; }
    int Loops() const { return m_Loops; }
    // Delay plus every pass; negative for endless loops.
    float FullDuration() const { return m_Loops < 0 ? -1.0f : m_Delay + m_Duration * static_cast<float>(m_Loops); }
    float Elapsed() const { return m_Elapsed; }

    // Advances by dt while playing. Returns true when this call completed the tween.
    bool Advance(float dt);
    // Applies the state at a time since the tween began (delay included); used by sequences.
    void Goto(float elapsed);

protected:
    // Called once, when the delay is over: capture start values here.
    virtual void OnBegin() {}
    // progress: eased 0..1 within the pass (mirrored on odd yoyo passes); pass: index of the pass.
    virtual void Apply(float progress, int pass) = 0;
    // Unlike Apply, sequences need their own untransformed time.
    virtual void ApplyRaw(float position, int pass);
    Ease EaseType() const { return m_Ease; }

private:
    friend class Sequence;
    friend class TweenManager;

    void FinishIfDone(bool reachedEnd);

    float m_Duration;
    float m_Delay = 0.0f;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = Ease::OutQuad;
    bool m_RealTime = false;
    bool m_AutoKill = true;
    const void* m_Target = nullptr;

    float m_Elapsed = 0.0f;
    bool m_Began = false;
    bool m_Playing = true;
    bool m_Completed = false;
    bool m_Killed = false;
    bool m_Nested = false;
    int m_LastPass = 0;
    bool m_FinalStepFired = false;

    std::function<void()> m_OnStart;
    std::function<void()> m_OnUpdate;
    std::function<void()> m_OnStepComplete;
    std::function<void()> m_OnComplete;
    std::function<void()> m_OnKill;

protected:
    LoopType LoopKind() const { return m_LoopType; }
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace platform
