/*
 * Switches the language in two phases: the new dictionary is loaded into a separate object, and
 * only a successful load touches the one in use. After that the open forms, the other texts under
 * the UI root and the listeners are updated, in that order.
 */
#include "app/launcher/LanguageSwitch.h"

#include "app/procedures/PreloadList.h"
#include "platform/base/Log.h"
#include "platform/settings/Localization.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIManager.h"
#include "ui/frontend/LocalizedText.h"
#include "ui/frontend/UGuiForm.h"

namespace arena {

LanguageSwitch::LanguageSwitch(platform::Localization& localization, platform::UIManager& ui, std::string assetsRoot)
    : m_Localization(localization), m_UI(ui), m_AssetsRoot(std::move(assetsRoot)) {}

bool LanguageSwitch::SwitchLanguage(platform::Language language) {
    // Returns before any refresh, so listeners are not called when nothing changes.
    if (language == m_Localization.GetLanguage()) {
        return true;
    }
    platform::Localization next;
    next.SetLanguage(language);
    const platform::LoadResult loaded = next.LoadDictionary(m_AssetsRoot, PreloadList::DictionaryName);
    if (!loaded.Ok) {
        platform::Log::Error("Language '{0}' is not switched to: {1}", platform::LanguageName(language),
                             loaded.Message);
        return false;
    }
    // Assigned into the existing object, so references to it stay valid. It has to precede the
    // refreshes, which would otherwise write the old texts again.
    m_Localization = std::move(next);
    for (platform::UIForm* form : m_UI.GetAllLoadedUIForms()) {
        // Forms whose logic is not a UGuiForm are skipped.
        if (auto* game = dynamic_cast<UGuiForm*>(&form->Logic())) {
            game->OnLanguageChanged();
        }
    }
    // Texts outside the forms (the match's overhead items) written from the dictionary too.
    LocalizedText::RefreshAll(m_UI.Root(), m_Localization);
    for (const Listener& listener : m_Listeners) {
        listener(language);
    }
    platform::Log::Info("Language switched to '{0}'.", platform::LanguageName(language));
    return true;
}

}  // namespace arena
