#pragma once

#include <cstdint>
#include <memory>

#include "ui/frontend/ButtonPulse.h"
#include "ui/frontend/UGuiForm.h"

namespace platform {
class Text;
}

namespace arena {

class CommonButton;
struct ADResult;

// The offer to bring the fallen local player back by a rewarded video, counting down from 5. Each opening uses
// up a revive and ends with exactly one GameReviveEvent: true after a watched video, false when the count lapses.
class ReviveForm : public UGuiForm {
public:
    static constexpr int StartWaitTime = 5;  // [Units: s]
    static constexpr int OpenSoundId = 1003;
    static constexpr int ButtonSoundId = 1001;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnReviveButtonClick();

    int WaitTime() const { return _waitTime; }
    bool StopWaitVideo() const { return _stopWaitVideo; }

private:
    void Refresh();
    void Answer(bool revive);
    // Whether a video answer belongs to the opening still waiting for one.
    bool IsCurrent(std::uint64_t opening) const { return opening == m_Opening && !m_Answered; }
    void OnVideoClosed(std::uint64_t opening, const ADResult& result);

    int _waitTime = StartWaitTime;
    CommonButton* _reviveBtn = nullptr;
    ButtonPulse _reviveBtnSequence;
    platform::Text* _timeLable = nullptr;
    // Kept between openings, so a later offer's first tick may come early.
    float _tiemOnce = 1.0f;
    bool _stopWaitVideo = false;
    // Counts openings; a video callback carries the one it was asked in, so an answer that comes after its offer
    // ended (lapsed, or the form closed) finds a different count or m_Answered set, and is dropped.
    std::uint64_t m_Opening = 0;
    bool m_Answered = false;
    // Held weakly by the video callbacks: the ad layer may answer after the form is gone.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace arena
