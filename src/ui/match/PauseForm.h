#pragma once

#include "ui/frontend/UGuiForm.h"

namespace arena {

class CommonButton;
class SettingUI;

// The pause panel over a running match: while it is open the game speed is 0, so the match clock and everything
// the match moves stand still; resume carries on from the same moment. Home leaves the match the way the match
// screen's own home button does, and is offered only where that button is (not in a championship or the tutorial).
class PauseForm : public UGuiForm {
public:
    static constexpr int ButtonSoundId = 1001;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnResumeClick();
    void OnSettingsClick();
    void OnHomeClick();
    // Opens the settings over the panel; the one place that knows which settings view that is.
    void OpenSettings();
    bool PausedTheGame() const { return m_PausedGame; }

    // Whether the match may be left from the panel now.
    static bool CanLeave();

private:
    void ResumeGame();

    CommonButton* m_Resume = nullptr;
    CommonButton* m_Settings = nullptr;
    CommonButton* m_Home = nullptr;
    SettingUI* m_SettingUI = nullptr;
    bool m_PausedGame = false;
    bool m_Closing = false;
};

}  // namespace arena
