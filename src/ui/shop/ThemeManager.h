#pragma once

#include "entity/SingletonMono.h"

namespace arena {

class DRTheme;

// The scenery theme of the level scenes. Levels come in blocks of ChangeThemeCount consecutive numbers; each block
// takes the next row of the "Theme" table, cycling through it. A theme is a scenery entity placed in the level
// plus the fog and ambient light of what is drawn.
class ThemeManager : public SingletonMono<ThemeManager> {
public:
    // Levels per theme. [Limit: > 0]
    int ChangeThemeCount = 6;
    // The current row; none before the first load or without a "Theme" table.
    const DRTheme* ThemeData = nullptr;

    // themeId -1: the theme of the level being loaded; another id: that row. Shows its scenery.
    void LoadGameTheme(int themeId);
    // Fog and ambient light of the current theme onto the scenes (the fog colour is hex without "#").
    void LoadGameThemeData();
    // The row of the block after the one of the displayed level; none without a "Theme" table.
    const DRTheme* GetNextThemeData() const;

    // Row index in table order of the block that holds `level`, for a table of `rowCount` rows.
    int ThemeIndexOfLevel(int level, int rowCount) const;
    // The serial id of the scenery shown last (0 when none).
    int ThemeEntityId() const { return m_ThemeEntityId; }

private:
    void ShowThemeEntity();
    int Count() const;

    int m_ThemeEntityId = 0;
};

}  // namespace arena
