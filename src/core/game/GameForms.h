#pragma once

#include <any>

#include "types/GameTypes.h"

namespace arena {

// Opens and closes the game's forms by form id, through the UIForm table and the UI manager. A form that
// cannot be opened (no UI manager, no table row, no UI group, no layout) is logged and skipped.
class GameForms {
public:
    // The serial id of the opening, or 0 when nothing was opened.
    static int OpenUIForm(UIFormId id, std::any userData = {});
    static bool HasUIForm(UIFormId id);
    // Closes every open instance of the form.
    static void CloseUIForm(UIFormId id);
    static void CloseAllLoadedUIForms();
    static void CloseAllLoadingUIForms();
};

}  // namespace arena
