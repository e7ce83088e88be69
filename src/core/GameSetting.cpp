/*
 * Loads the settings asset on waking and picks camera presets out of it; both loaders end in
 * GameSettingSo::Load, which returns default settings when the file cannot be used.
 */
#include "core/GameSetting.h"

namespace arena {

void GameSetting::Awake() {
    SingletonMono<GameSetting>::Awake();
    // The flag is set by the constructor that takes a setting and after the first load, so a
    // second Awake keeps later changes such as SetIsDebug.
    if (!m_HasSetting) {
        Setting = SettingAsset();
        m_HasSetting = true;
    }
}

GameSettingSo GameSetting::SettingAsset() {
    return SettingAsset(std::string(ARENA_SOURCE_DIR) + "/assets");
}

GameSettingSo GameSetting::SettingAsset(const std::string& assetsDir) {
    return GameSettingSo::Load(assetsDir + "/" + kSettingAssetPath);
}

const CameraViewPortSettingSo& GameSetting::CameraSetting(ViewPort cameraPort) const {
    switch (cameraPort) {
        case ViewPort::GameView:
            return Setting.Camera_Game;
        case ViewPort::SuccessView:
            return Setting.Camera_Success;
        case ViewPort::FailView:
            return Setting.Camera_Fail;
        case ViewPort::MapView:
            return Setting.Camera_Map;
        case ViewPort::BaseView:
            return Setting.Camera_Base;
        case ViewPort::ShopView:
            return Setting.Camera_Shop;
        default:
            return Setting.Camera_Home;
    }
}

}  // namespace arena
