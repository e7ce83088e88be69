#pragma once

#include "user/ComfortSettings.h"

namespace platform {
class EventPool;
class SettingsStore;
}  // namespace platform

namespace arena {

// Owns the comfort choices: reads them once from the settings file, hands them out, and on every change stores
// them, writes the file and fires ComfortSettingsChangedEvent at once, so the effects follow without a restart.
class ComfortComponent {
public:
    static constexpr const char* SettingKey = "Setting.Comfort";

    ComfortComponent(platform::SettingsStore& settings, platform::EventPool& events);

    // `language` is the one the run started with (the command line's), used until the player picks another.
    void Load(platform::Language language);

    const ComfortSettings& Get() const { return m_Settings; }
    // The one place shakes, flashes and other motion ask whether to hold back.
    bool ReducedMotion() const { return m_Settings.ReducedMotion; }

    // Stores a change; with `save` the file is written at once, else it waits for Save (a slider being dragged).
    // Setting the choices already held does nothing.
    void Set(const ComfortSettings& settings, bool save = true);
    // Writes what Set kept in memory; nothing when there is nothing unwritten.
    void Save();

private:
    platform::SettingsStore& m_Store;
    platform::EventPool& m_Events;
    ComfortSettings m_Settings;
    bool m_Unsaved = false;
};

}  // namespace arena
