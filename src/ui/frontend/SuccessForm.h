#pragma once

#include <cstdint>
#include <functional>

#include "core/GameResultAction.h"
#include "platform/app/Scheduler.h"
#include "ui/frontend/ButtonPulse.h"
#include "ui/frontend/UGuiForm.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace arena {

class CommonButton;
class TurntableUI;

// The won match's result: grants the match's gold, plainly or multiplied by the band under the swinging pointer
// for a rewarded video, shows how far the skin being earned has come, and on closing hands over to the game mode's
// next step.
class SuccessForm : public UGuiForm {
public:
    static constexpr int ButtonSoundId = 1001;
    static constexpr int OpenSoundId = 1002;
    static constexpr float SkipButtonDelay = 3.0f;  // [Units: s] the collect button stays hidden this long
    static constexpr float CloseDelay = 1.0f;       // [Units: s] from the grant to the close
    static constexpr float MaxProgressStep = 0.1f;  // [Units: s] one refresh of a complete skin's bar

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnSkipButtonClick();
    void OnVideoButtonClick();

    TurntableUI* Turntable() const { return _turntableUI; }
    // The gold the collect step grants (or granted).
    std::int32_t RealGoldAdd() const { return _realGoldAdd; }

protected:
    void OnDestroy() override;

private:
    void RefreshSkinProgress(float dt);
    void OnVideoClosed(int code);

    bool _click = false;
    CommonButton* _skipBtn = nullptr;
    CommonButton* _videoBtn = nullptr;
    platform::Text* _coinLable = nullptr;
    platform::Text* _levelLable = nullptr;
    platform::Text* _multipleLable = nullptr;
    std::int32_t _winGoldAdd = 100;
    std::int32_t _realGoldAdd = 0;
    platform::Image* _playerSkin = nullptr;
    platform::Image* _skinProgressImage = nullptr;
    platform::Text* _skinProgressLable = nullptr;
    TurntableUI* _turntableUI = nullptr;
    ButtonPulse _videoBtnSequence;
    GameResultAction _argsData;
    std::function<void()> _callFun;
    platform::Scheduler::Handle m_ShowSkipStep = 0;
    platform::Scheduler::Handle m_CloseStep = 0;
};

}  // namespace arena
