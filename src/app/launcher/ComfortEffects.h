#pragma once

#include <cstdint>

#include "user/ComfortSettings.h"

namespace platform {
class EventPool;
class IFramePacing;
}  // namespace platform

namespace arena {

class HUDComponent;
class LanguageSwitch;
class MatchJoystick;

// Where each comfort choice takes effect: applied once at start-up with the saved choices, then for every option
// a change touches (ComfortSettingsChangedEvent). The start-up language is chosen before the dictionary loads
// (ArenaApp), so ApplyAll leaves it; only a change switches it live.
class ComfortEffects {
public:
    // What each method was last handed, for the pieces that read it later and for tests.
    struct Applied {
        int TextSize = 0;
        FrameCap Cap = FrameCap::Fps60;
        bool Vsync = true;
        bool ColourBlindPalette = false;
        platform::Language Language = platform::Language::Unspecified;
    };

    ComfortEffects(platform::EventPool& events, MatchJoystick& joystick, HUDComponent& hud, LanguageSwitch& languages);
    ~ComfortEffects();
    ComfortEffects(const ComfortEffects&) = delete;
    ComfortEffects& operator=(const ComfortEffects&) = delete;

    void ApplyAll(const ComfortSettings& settings);
    void ApplyChange(const ComfortSettings& before, const ComfortSettings& after);

    // The match stick: its side, fixed or floating, its dead zone.
    void ApplyLeftHanded(bool leftHanded);
    void ApplyStick(StickMode mode, float deadZone);

    // Hit shakes off and flashes faint.
    void ApplyReducedMotion(bool reduced);
    // The window's frame pacing; none headless or on a screenshot run. The saved cap and vsync reach it at once.
    void SetFramePacing(platform::IFramePacing* pacing);
    void ApplyFrameCap(FrameCap cap);
    void ApplyVsync(bool vsync);
    // The UI's text scale (100, 125 or 150 %).
    void ApplyTextSize(int percent);
    // The camp colours (the colour-blind palette with shapes, or the standard one).
    void ApplyPalette(bool colourBlind);
    // The dictionary and every shown text, without a restart.
    void ApplyLanguage(platform::Language language);

    const Applied& LastApplied() const { return m_Applied; }

private:
    platform::EventPool& m_Events;
    MatchJoystick& m_Joystick;
    HUDComponent& m_Hud;
    LanguageSwitch& m_Languages;
    platform::IFramePacing* m_Pacing = nullptr;
    Applied m_Applied;
    std::uint64_t m_Subscription = 0;
};

}  // namespace arena
