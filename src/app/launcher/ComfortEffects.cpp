/*
 * Carries the player's comfort settings to the pieces that act on them: the joystick, the HUD, the
 * frame pacer, the text scale, the palette and the language switch. ApplyAll pushes a whole set of
 * settings, while the event subscription feeds ApplyChange, which pushes just the differences. Cap
 * and vsync are also remembered in m_Applied, because the pacer may arrive after they were
 * applied.
 */
#include "app/launcher/ComfortEffects.h"

#include "app/launcher/LanguageSwitch.h"
#include "core/CampPalette.h"
#include "platform/app/IFramePacing.h"
#include "platform/event/EventPool.h"
#include "platform/ui/TextScale.h"
#include "ui/match/HUDComponent.h"
#include "ui/match/MatchJoystick.h"
#include "user/ComfortSettingsChangedEvent.h"

namespace arena {

namespace {

int FramesPerSecond(FrameCap cap) {
    switch (cap) {
        case FrameCap::Fps30:
            return 30;
        case FrameCap::Fps60:
            return 60;
        case FrameCap::Unlimited:
            return 0;
    }
    // Reached only by a value outside the enumerators; 60 matches the default cap in Applied.
    return 60;
}

}  // namespace

ComfortEffects::ComfortEffects(platform::EventPool& events, MatchJoystick& joystick, HUDComponent& hud,
                               LanguageSwitch& languages)
    : m_Events(events), m_Joystick(joystick), m_Hud(hud), m_Languages(languages) {
    // The handler captures this, so the subscription must end before the object does; the
    // destructor sees to that.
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
    ApplyReducedMotion(settings.ReducedMotion);
    ApplyFrameCap(settings.Cap);
    ApplyVsync(settings.Vsync);
    ApplyTextSize(settings.TextSize);
    ApplyPalette(settings.ColourBlindPalette);
    // Recorded without calling SwitchLanguage.
    m_Applied.Language = settings.Language;
}

// Compares the two settings handed in, not m_Applied, so equal ones cause no calls at all.
void ComfortEffects::ApplyChange(const ComfortSettings& before, const ComfortSettings& after) {
    if (before.LeftHanded != after.LeftHanded) {
        ApplyLeftHanded(after.LeftHanded);
    }
    // Either difference sends both values, since ApplyStick sets them as a pair.
    if (before.Stick != after.Stick || before.DeadZone != after.DeadZone) {
        ApplyStick(after.Stick, after.DeadZone);
    }
    if (before.ReducedMotion != after.ReducedMotion) {
        ApplyReducedMotion(after.ReducedMotion);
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

void ComfortEffects::ApplyReducedMotion(bool reduced) {
    m_Hud.SetReducedMotion(reduced);
}

void ComfortEffects::SetFramePacing(platform::IFramePacing* pacing) {
    // Replays the remembered values: a cap of Fps30 applied while there was no pacer reaches the
    // new one as 30. With null, both calls only store what is already there.
    m_Pacing = pacing;
    ApplyFrameCap(m_Applied.Cap);
    ApplyVsync(m_Applied.Vsync);
}

void ComfortEffects::ApplyFrameCap(FrameCap cap) {
    // Stored before the null check, so a choice made without a pacer is kept for SetFramePacing.
    m_Applied.Cap = cap;
    if (m_Pacing != nullptr) {
        m_Pacing->SetFrameCap(FramesPerSecond(cap));
    }
}

void ComfortEffects::ApplyVsync(bool vsync) {
    m_Applied.Vsync = vsync;
    if (m_Pacing != nullptr) {
        m_Pacing->SetVsync(vsync);
    }
}

void ComfortEffects::ApplyTextSize(int percent) {
    m_Applied.TextSize = percent;
    platform::TextScale::SetPercent(percent);
}

void ComfortEffects::ApplyPalette(bool colourBlind) {
    m_Applied.ColourBlindPalette = colourBlind;
    CampPalette::Use(colourBlind ? PaletteKind::ColourBlind : PaletteKind::Standard);
}

void ComfortEffects::ApplyLanguage(platform::Language language) {
    m_Applied.Language = language;
    m_Languages.SwitchLanguage(language);
}

}  // namespace arena
