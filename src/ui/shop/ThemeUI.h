#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "ui/frontend/IThemeStrip.h"

namespace platform {
class Image;
}  // namespace platform

namespace arena {

class ThemeLevelItem;

// The theme strip of the home: one marker per level of the current block of levels, the progress through the
// block ("LevelProgress"), gifts on the levels with a level reward and the picture of the next theme
// ("NextThemeImage").
class ThemeUI : public platform::Component, public IThemeStrip {
public:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override {}

    // The first level of the block that holds `level`, with `count` levels per block.
    static int FirstLevelOfBlock(int level, int count);
    // How far through its block `level` is: 0 at the block's first marker, 1 at its last.
    static float ProgressOfLevel(int level, int count, int markers);

    const std::vector<ThemeLevelItem*>& LevelItems() const { return _themeLevelItems; }

private:
    std::vector<ThemeLevelItem*> _themeLevelItems;
    platform::Image* _themeUI = nullptr;
    platform::Image* _nextThemeImage = nullptr;
};

}  // namespace arena
