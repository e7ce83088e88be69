#pragma once

#include <string>
#include <utility>

#include "core/CameraViewPortSettingSo.h"
#include "core/GameSettingSo.h"
#include "entity/SingletonMono.h"
#include "types/GameTypes.h"

namespace arena {

// The component that holds the game settings asset for the whole run. Waking it loads the asset unless a
// setting was handed to it before.
class GameSetting : public SingletonMono<GameSetting> {
public:
    // Where the built-in settings asset lives, relative to the working directory (the repository or install root).
    static constexpr const char* kSettingAssetPath = "assets/Settings/GameSetting.json";

    GameSettingSo Setting;

    GameSetting() = default;
    explicit GameSetting(GameSettingSo setting) : Setting(std::move(setting)), m_HasSetting(true) {}

    void Awake() override;

    // Loads the built-in asset "GameSetting".
    static GameSettingSo SettingAsset();

    // The preset of a view; Camera_Home for HomeView, CustomView and None.
    const CameraViewPortSettingSo& CameraSetting(ViewPort cameraPort) const;

    bool IsDebug() const { return Setting.DebugModel; }
    void SetIsDebug(bool debug) { Setting.DebugModel = debug; }
    int GetDebugClickCount() const { return Setting.DebugClickCount; }

private:
    bool m_HasSetting = false;
};

}  // namespace arena
