#pragma once

#include <memory>

namespace platform {
class UIManager;
}  // namespace platform

namespace arena {

class AutoplayPilot;
class FormPilot;
struct ArenaOptions;

// What `--level`, `--champ` and `--autoplay` mean in a window: the chosen match is waiting when the home appears,
// the battle is pressed for the player once the arena has loaded (as the home's button would be), and with
// `--autoplay` the computer pilot steers the local player through the same joystick a finger uses and presses the
// forms' buttons (the home's battle button among them) through the same pointer path a finger uses.
class WindowMatchStarter {
public:
    WindowMatchStarter(const ArenaOptions& options, platform::UIManager& ui);
    ~WindowMatchStarter();
    WindowMatchStarter(const WindowMatchStarter&) = delete;
    WindowMatchStarter& operator=(const WindowMatchStarter&) = delete;

    // Whether the options ask for anything at all.
    static bool Wanted(const ArenaOptions& options);
    // Writes the chosen match into the stored user record; before start-up reads it.
    static void ForceMatch(const ArenaOptions& options);

    // Once per frame with the scaled frame time.
    void Update(float dt);
    int BattlePresses() const { return m_Presses; }

private:
    platform::UIManager& m_UI;
    bool m_PressBattle = false;
    std::unique_ptr<AutoplayPilot> m_Pilot;
    std::unique_ptr<FormPilot> m_Forms;
    float m_LoadedFor = 0.0f;  // [Units: s]
    int m_Presses = 0;
    int m_Matches = 0;  // matches started, numbering the form pilot's choices
    bool m_WasLoaded = false;
};

}  // namespace arena
