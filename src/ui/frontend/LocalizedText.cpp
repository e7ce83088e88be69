/*
 * Lets texts already on screen follow a language switch. Remember stores a writer and the written
 * string beside the text, and RefreshAll later compares that string with what the text shows to
 * decide whether it may rewrite it.
 */
#include "ui/frontend/LocalizedText.h"

#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Text.h"

namespace arena {

// An object holds one record: remembering again replaces the writer and string in the existing
// component.
void LocalizedText::Remember(platform::GameObject& object, Writer write, std::string shown) {
    LocalizedText* localized = object.GetComponent<LocalizedText>();
    if (localized == nullptr) {
        localized = &object.AddComponent<LocalizedText>();
    }
    localized->Write = std::move(write);
    localized->Shown = std::move(shown);
}

int LocalizedText::RefreshAll(platform::GameObject& root, const platform::Localization& localization) {
    int changed = 0;
    for (LocalizedText* localized : root.GetComponentsInChildren<LocalizedText>(true)) {
        platform::Text* text = localized->GetGameObject().GetComponent<platform::Text>();
        // A text that code has rewritten since is the code's to refresh.
        if (text == nullptr || !localized->Write || text->GetText() != localized->Shown) {
            continue;
        }
        std::optional<std::string> next = localized->Write(localization);
        if (next.has_value() && *next != localized->Shown) {
            // Shown is copied before the string is moved into the text; it must equal the text, or
            // the next refresh would skip it.
            localized->Shown = *next;
            text->SetText(std::move(*next));
            ++changed;
        }
    }
    return changed;
}

}  // namespace arena
