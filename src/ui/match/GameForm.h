#pragma once

#include <cstdint>
#include <vector>

#include "ui/frontend/UGuiForm.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace arena {

class CommonButton;
class EnemyProduceUIComponent;
class GuideTipsEvent;
class HitFeedbackUI;
class KillTipsUI;
class RankUI;
class TimerUI;

// The screen over a running match: the remaining time, the rank bar, the knock-out notice, the tutorial's
// instruction line, the championship's wave markers and the button home. Opening it announces the start (towers raise
// their bars, the local player takes the camera).
class GameForm : public UGuiForm {
public:
    static constexpr float GuidePulseScale = 0.8f;
    static constexpr float GuidePulseTime = 0.5f;  // [Units: s]

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void BackHomeBtnClick();

private:
    void FindParts();
    void OpenWaveMarkers();
    void ApplySections();
    void OnGuideTips(const GuideTipsEvent& e);
    void StopGuideListening();

    RankUI* _rankUI = nullptr;
    TimerUI* _timerUI = nullptr;
    TimerUI* _champTimerUI = nullptr;
    KillTipsUI* _killTipsUI = nullptr;
    HitFeedbackUI* _hitFeedbackUI = nullptr;
    platform::Transform* _background = nullptr;
    CommonButton* _backHomeBtn = nullptr;
    platform::Transform* _normalGame = nullptr;
    platform::Transform* _guideGame = nullptr;
    platform::Transform* _champGame = nullptr;
    platform::Text* _guideTipsLable = nullptr;
    CommonButton* _nextLevelPlugBtn = nullptr;
    CommonButton* _champLevelCompletePlugBtn = nullptr;
    std::vector<EnemyProduceUIComponent*> _enemyProduceUIComponents;
    std::uint64_t m_GuideSubscription = 0;
};

}  // namespace arena
