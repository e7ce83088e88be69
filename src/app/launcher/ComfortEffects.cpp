#include "app/launcher/ComfortEffects.h"

#include "platform/event/EventPool.h"
#include "ui/match/MatchJoystick.h"
#include "user/ComfortSettingsChangedEvent.h"

namespace arena {

ComfortEffects::ComfortEffects(platform::EventPool& events, MatchJoystick& joystick)
    : m_Events(events), m_Joystick(joystick) {
    m_Subscription = m_Events.Subscribe<ComfortSettingsChangedEvent>(
        [this](const void*, ComfortSettingsChangedEvent& changed) { ApplyChange(changed.Before, changed.After); },
        this);
}

ComfortEffects::~ComfortEffects() {
    m_Events.Unsubscribe(ComfortSettingsChangedEvent::EventId(), m_Subscription);
}

void ComfortEffects::ApplyAll(const ComfortSettings& settings) {
    ApplyLeftHanded(settings.LeftHanded);
    ApplyStick(settings.Stick, settings.DeadZone);
    ApplyFrameCap(settings.Cap);
    ApplyVsync(settings.Vsync);
    ApplyTextSize(settings.TextSize);
    ApplyPalette(settings.ColourBlindPalette);
    ApplyLanguage(settings.Language);
}

void ComfortEffects::ApplyChange(const ComfortSettings& before, const ComfortSettings& after) {
    if (before.LeftHanded != after.LeftHanded) {
        ApplyLeftHanded(after.LeftHanded);
    }
    if (before.Stick != after.Stick || before.DeadZone != after.DeadZone) {
        ApplyStick(after.Stick, after.DeadZone);
    }
    if (before.Cap != after.Cap) {
        ApplyFrameCap(after.Cap);
    }
    if (before.Vsync != after.Vsync) {
        ApplyVsync(after.Vsync);
    }
    if (before.TextSize != after.TextSize) {
        ApplyTextSize(after.TextSize);
    }
    if (before.ColourBlindPalette != after.ColourBlindPalette) {
        ApplyPalette(after.ColourBlindPalette);
    }
    if (before.Language != after.Language) {
        ApplyLanguage(after.Language);
    }
}

void ComfortEffects::ApplyLeftHanded(bool leftHanded) {
    // The match form's corner pieces follow the change themselves (HandedMirror); the stick lives in the HUD.
    m_Joystick.SetLeftHanded(leftHanded);
}

void ComfortEffects::ApplyStick(StickMode mode, float deadZone) {
    m_Joystick.SetFixed(mode == StickMode::Fixed);
    m_Joystick.SetDeadZone(deadZone);
}

void ComfortEffects::ApplyFrameCap(FrameCap cap) {
    m_Applied.Cap = cap;
}

void ComfortEffects::ApplyVsync(bool vsync) {
    m_Applied.Vsync = vsync;
}

void ComfortEffects::ApplyTextSize(int percent) {
    m_Applied.TextSize = percent;
}

void ComfortEffects::ApplyPalette(bool colourBlind) {
    m_Applied.ColourBlindPalette = colourBlind;
}

void ComfortEffects::ApplyLanguage(platform::Language language) {
    m_Applied.Language = language;
}

}  // namespace arena
