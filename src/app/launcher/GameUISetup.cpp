/*
 * Prepares the UI manager in three steps: the form group, the sprites and the root canvas scaler.
 * Sprite errors are gathered during the folder load and logged afterwards, so a broken recipe does
 * not stop start-up.
 */
#include "app/launcher/GameUISetup.h"

#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/ui/UIManager.h"
#include "ui/frontend/KivCanvasScaler.h"

namespace arena {

namespace {

constexpr const char* kDefaultUIGroup = "Default";

}  // namespace

void SetUpGameUI(platform::UIManager& ui) {
    // The check allows a manager that already has the group.
    if (!ui.HasUIGroup(kDefaultUIGroup)) {
        ui.AddUIGroup(kDefaultUIGroup);
    }
    std::vector<std::string> errors;
    ui.Sprites().LoadFolder(ui.Loader().Root(), errors);
    for (const std::string& error : errors) {
        platform::Log::Error("Sprite can not be loaded: {0}", error);
    }
    ui.SetRootScaler<KivCanvasScaler>();
}

}  // namespace arena
