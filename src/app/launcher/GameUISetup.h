#pragma once

namespace platform {
class UIManager;
}  // namespace platform

namespace arena {

// The UI as the game's forms expect it: the one form group "Default" that every UIForm row names, the sprites of
// the assets (a bad recipe is logged and skipped), and the root canvas scaled so the reference layout always fits.
void SetUpGameUI(platform::UIManager& ui);

}  // namespace arena
