#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/settings/Language.h"

namespace platform {
class Localization;
class UIManager;
}  // namespace platform

namespace arena {

// Changes the language while the game runs: loads the new dictionary, and only when it loaded replaces the one
// in use, rewrites the texts of every open form and tells the listeners (the window's fonts).
class LanguageSwitch {
public:
    using Listener = std::function<void(platform::Language)>;

    LanguageSwitch(platform::Localization& localization, platform::UIManager& ui, std::string assetsRoot);

    // False, with the dictionary in use kept, when the new one cannot be loaded (logged); true also when the
    // language was in use already.
    bool SwitchLanguage(platform::Language language);
    void AddListener(Listener listener) { m_Listeners.push_back(std::move(listener)); }

private:
    platform::Localization& m_Localization;
    platform::UIManager& m_UI;
    std::string m_AssetsRoot;
    std::vector<Listener> m_Listeners;
};

}  // namespace arena
