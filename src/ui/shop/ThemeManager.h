#pragma once

#include "entity/SingletonMono.h"

namespace arena {

class DRTheme;

// The scenery theme of the level scenes: which row of the "Theme" table is current, and its fog and ambient
// light on what is drawn. For now every level plays in the default theme, the table's first row.
class ThemeManager : public SingletonMono<ThemeManager> {
public:
    // Levels per theme. [Limit: > 0]
    int ChangeThemeCount = 6;
    // The current row; none before the first load or without a "Theme" table.
    const DRTheme* ThemeData = nullptr;

    // themeId -1: the theme of the level being loaded; another id: that row.
    void LoadGameTheme(int themeId);
    // Fog and ambient light of the current theme onto the scenes (the fog colour is hex without "#").
    void LoadGameThemeData();
};

}  // namespace arena
