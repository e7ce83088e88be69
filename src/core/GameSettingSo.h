#pragma once

#include <string>
#include <string_view>

#include "core/AntiAddict.h"
#include "core/CameraViewPortSettingSo.h"

namespace arena {

// The game settings asset, authored as JSON. Loading never fails: a missing or broken file gives the defaults,
// a field of the wrong type keeps its default, and each problem is logged with the file and the field.
class GameSettingSo {
public:
    // Not used; kept so the asset's field list reads the same everywhere.
    GameSettingSo* Instance = nullptr;

    bool DebugModel = false;
    // Taps on the hidden button that open the debug panel. [Limit: >= 1]
    int DebugClickCount = 5;
    bool cPI = false;
    bool cPILevel = false;

    CameraViewPortSettingSo Camera_Home;
    CameraViewPortSettingSo Camera_Game;
    CameraViewPortSettingSo Camera_Success;
    CameraViewPortSettingSo Camera_Fail;
    CameraViewPortSettingSo Camera_Map;
    CameraViewPortSettingSo Camera_Base;
    CameraViewPortSettingSo Camera_Shop;

    CameraViewPortSettingSo Camera_Home_CPI;
    CameraViewPortSettingSo Camera_Game_CPI;
    CameraViewPortSettingSo Camera_Success_CPI;
    CameraViewPortSettingSo Camera_Fail_CPI;
    CameraViewPortSettingSo Camera_Map_CPI;
    CameraViewPortSettingSo Camera_Base_CPI;
    CameraViewPortSettingSo Camera_Shop_CPI;

    bool ActiveDebuggerWindow = false;
    int FixedLevelIndex = -1;
    arena::AntiAddict AntiAddict = arena::AntiAddict::AlwaysHide;

    // The alternative camera set is never selected.
    bool IsCPI() const { return false; }
    bool IsCPILevel() const { return false; }
    // A fixed test level is never used by a game.
    bool IsFixLevel() const { return false; }
    int FixedLevel() const { return FixedLevelIndex - 1; }

    // `source` names the input in log lines (a file path).
    static GameSettingSo Parse(std::string_view text, std::string_view source);
    static GameSettingSo Load(const std::string& path);
};

}  // namespace arena
