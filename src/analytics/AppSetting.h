#pragma once

namespace arena {

// Names the SDK reporting kit reads (its cache file is named after them).
class AppSetting {
public:
    static constexpr const char* MineGameName = "TestGame";
    static constexpr const char* mineGameModelName = "None";
};

}  // namespace arena
