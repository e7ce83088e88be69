#pragma once

#include "platform/ui/FocusNavigator.h"
#include "platform/ui/IFormKeys.h"

namespace platform {
class UIForm;
class UIManager;
}  // namespace platform

namespace arena {

// The keyboard and gamepad on the game's forms. The top form is the open form drawn over the others that has
// buttons at all (the fade mask and the loading screen have none). On the match screen the direction keys steer
// the player and Escape pauses the match; on any other form the direction keys move the focus, Enter presses the
// focused or else the primary button, and Escape presses the form's back button (nothing when it has none shown,
// as on the home's map tab: the game does not ask to quit).
class FormKeyControl : public platform::IFormKeys {
public:
    explicit FormKeyControl(platform::UIManager& ui);

    platform::FocusNavigator& Navigator() { return m_Navigator; }
    platform::UIForm* TopForm() const;
    // The match screen is on top of a match that is running (the only time Escape pauses).
    bool MatchRunningOnTop() const;

    bool TakesDirections() const override;
    void Navigate(platform::NavDirection direction) override;
    void Submit() override;
    void Back() override;

    // Follows the top form and keeps the focus ring over its button; once a frame after the forms' update.
    void Update();

private:
    bool IsMatchScreen(const platform::UIForm* form) const;

    platform::UIManager& m_UI;
    platform::FocusNavigator m_Navigator;
};

}  // namespace arena
