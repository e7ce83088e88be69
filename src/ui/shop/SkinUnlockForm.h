#pragma once

#include <functional>

#include "core/GameResultAction.h"
#include "platform/app/Scheduler.h"
#include "ui/frontend/ButtonPulse.h"
#include "ui/frontend/UGuiForm.h"

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace arena {

class CommonButton;

// Offers the skin that has just reached full progress for one rewarded video; skipping leaves it locked. Opened
// before the success form, which it opens when it closes.
class SkinUnlockForm : public UGuiForm {
public:
    static constexpr int ButtonSoundId = 1001;
    static constexpr float SkipButtonDelay = 3.0f;  // [Units: s] the skip button stays hidden this long
    static constexpr float MaskTurnSpeed = 30.0f;   // [Units: degrees/s] the light rays behind the skin

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnVideoButtonClick();
    void OnSkipButtonClick();

protected:
    void OnDestroy() override;

private:
    void CloseOnce();

    GameResultAction _argsData;
    std::function<void()> _callFun;
    platform::Transform* _rotateMask = nullptr;
    platform::Image* _skinImage = nullptr;
    platform::Text* _levelLable = nullptr;
    CommonButton* _videoBtn = nullptr;
    CommonButton* _skipBtn = nullptr;
    ButtonPulse _videoBtnSequence;
    // Set once the form is on its way out, so a press during the fade starts nothing new.
    bool m_Closing = false;
    platform::Scheduler::Handle m_ShowSkipStep = 0;
};

}  // namespace arena
