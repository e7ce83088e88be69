#pragma once

#include "ui/frontend/ButtonPulse.h"
#include "ui/frontend/UGuiForm.h"

namespace platform {
class Text;
}

namespace arena {

class CommonButton;

// The lost match: how long it lasted and one button home. No gold.
class FailForm : public UGuiForm {
public:
    static constexpr int OpenSoundId = 1003;
    static constexpr int ButtonSoundId = 1001;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnRePlayButtoClick();

private:
    CommonButton* m_ReplayButton = nullptr;
    platform::Text* FailTime = nullptr;
    ButtonPulse _videoBtnSequence;
    // The way home is taken once per opening: a second press during the fade would shut the match down again.
    bool m_Left = false;
};

}  // namespace arena
