/*
 * Keeps the comfort choices in memory and mirrors them to the settings store. Load replaces them
 * without firing an event; Set updates memory and store, optionally writes the file, then fires
 * the change.
 */
#include "user/ComfortComponent.h"

#include <memory>

#include "platform/event/EventPool.h"
#include "platform/settings/SettingsStore.h"
#include "user/ComfortSettingsChangedEvent.h"
#include "user/ComfortSettingsJson.h"

namespace arena {

ComfortComponent::ComfortComponent(platform::SettingsStore& settings, platform::EventPool& events)
    : m_Store(settings), m_Events(events) {}

void ComfortComponent::Load(platform::Language language) {
    ComfortSettings defaults;
    // Any language but simplified Chinese falls back to English, the only other one the settings
    // hold.
    defaults.Language = language == platform::Language::ChineseSimplified ? language : platform::Language::English;
    const auto stored = m_Store.GetJson(SettingKey);
    m_Settings = stored ? ComfortSettingsFromJson(*stored, defaults) : defaults;
    m_Unsaved = false;
}

void ComfortComponent::Set(const ComfortSettings& settings, bool save) {
    if (settings == m_Settings) {
        // An earlier Set without save may have left these same values unwritten, as at the end of
        // a slider drag.
        if (save) {
            Save();
        }
        return;
    }
    auto changed = std::make_unique<ComfortSettingsChangedEvent>();
    changed->Before = m_Settings;
    changed->After = settings;
    m_Settings = settings;
    m_Store.SetJson(SettingKey, ComfortSettingsToJson(m_Settings));
    m_Unsaved = true;
    if (save) {
        Save();
    }
    // Fired last, so a handler that calls Get already sees the new choices.
    m_Events.FireNow(this, std::move(changed));
}

void ComfortComponent::Save() {
    if (m_Unsaved) {
        m_Unsaved = false;
        m_Store.Save();
    }
}

}  // namespace arena
