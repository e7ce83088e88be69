#pragma once

#include <string>
#include <utility>

#include "core/CameraViewPortSettingSo.h"
#include "core/GameSettingSo.h"
#include "entity/SingletonMono.h"
#include "types/GameTypes.h"

namespace arena {

// The component that holds the game settings asset for the whole run. Waking it loads the asset of the build's own
// assets folder unless a setting was handed to it before; the launcher then loads the one of the assets folder the
// run was given.
class GameSetting : public SingletonMono<GameSetting> {
public:
    // Where the settings asset lives, relative to an assets folder. Never looked up from the working directory.
    static constexpr const char* kSettingAssetPath = "Settings/GameSetting.json";

    GameSettingSo Setting;

    GameSetting() = default;
    explicit GameSetting(GameSettingSo setting) : Setting(std::move(setting)), m_HasSetting(true) {}

    void Awake() override;

    // Loads the asset "GameSetting" of the build's own assets folder.
    static GameSettingSo SettingAsset();
    // Loads the asset "GameSetting" under assetsDir.
    static GameSettingSo SettingAsset(const std::string& assetsDir);

    // The preset of a view; Camera_Home for HomeView, CustomView and None.
    const CameraViewPortSettingSo& CameraSetting(ViewPort cameraPort) const;

    bool IsDebug() const { return Setting.DebugModel; }
    void SetIsDebug(bool debug) { Setting.DebugModel = debug; }
    int GetDebugClickCount() const { return Setting.DebugClickCount; }

private:
    bool m_HasSetting = false;
};

}  // namespace arena
