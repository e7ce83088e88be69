/*
 * Checks the cells and ids of the reward, shop, name, colour, castle, theme, sound, form and
 * entity tables. CheckFrontEndTables runs five functions that do not depend on each other: they
 * read tables from the context and add to its report without changing a table. Cell rules and
 * context.Require point at the row's own line, while RequireRows and other missing-row checks
 * point at the table's header line. The tables must be in the context beforehand, because Table
 * throws for a name it does not hold.
 */
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "check/CheckContext.h"

namespace arena {

namespace {

// Opening part of row messages, such as "row 12: ".
std::string RowText(const TableRow& row) {
    return "row " + std::to_string(row.Id) + ": ";
}

// Either letter case is accepted but no leading '#': "FFAA00" passes, while "#FFAA00" fails with
// its seven characters.
bool IsHexColour(const std::string& text) {
    if (text.size() != 6 && text.size() != 8) {
        return false;
    }
    // The parameter is unsigned char because isxdigit is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Reports each absent id separately. An absent row has no line of its own, hence the header line;
// why is put in the message so the reader knows what needs the row.
void RequireRows(CheckContext& context, const std::string& table, const std::vector<int>& ids, const std::string& why) {
    const TableFile& file = context.Table(table);
    for (int id : ids) {
        if (!file.Has(id)) {
            context.Problem(file, file.HeaderLine(), "no row " + std::to_string(id) + " (" + why + ")");
        }
    }
}

// Both ends are included: Range(1001, 1006) gives six ids. A first above last gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) {
        ids.push_back(id);
    }
    return ids;
}

void CheckRewards(CheckContext& context) {
    const TableFile& rewards = context.Table("LevelReward");
    for (const TableRow& row : rewards.Rows()) {
        if (row.Id < 1) {
            context.Problem(rewards, row.Line, RowText(row) + "the id is the displayed level number, 1 or more");
        }
        // Collects the three card positions of one row to detect repeats.
        std::set<int> order;
        for (int n = 1; n <= 3; ++n) {
            int get = rewards.Int(row, "Get" + std::to_string(n));
            if (get < 1 || get > 3) {
                context.Problem(rewards, row.Line,
                                RowText(row) + "`Get" + std::to_string(n) + "` must be a card position 1 to 3");
            }
            // Values out of range are inserted too, so the size test below is about repeats alone:
            // 1, 2, 2 leaves two entries and is reported there, while 1, 2, 5 gets just the range
            // problem.
            order.insert(get);
            int item = rewards.Int(row, "Reward" + std::to_string(n));
            std::string column = "Reward" + std::to_string(n);
            // The size of the number tells the kind of reward: 20001 is looked up in
            // ShopPlayerWoodSkin, 12000 in ShopPlayerDress, and 500 is an amount of gold. The
            // highest bound has to be tested first, since 20001 is also at least 10000.
            if (item >= 20000) {
                context.Require(rewards, row, column + " (bricks)", item, "ShopPlayerWoodSkin");
            } else if (item >= 10000) {
                context.Require(rewards, row, column + " (helmet)", item, "ShopPlayerDress");
            } else if (item <= 0) {
                context.Problem(rewards, row.Line, RowText(row) + "`" + column + "` gold must be above 0");
            }
        }
        if (order.size() != 3) {
            context.Problem(rewards, row.Line, RowText(row) + "`Get1`..`Get3` must name each card once");
        }
    }

    const TableFile& boxes = context.Table("MapRewardBox");
    // Gathers the ids of all three shop tables before the boxes are checked, so each box needs a
    // single lookup.
    std::set<int> itemIds;
    for (const char* table : {"ShopPlayerSkin", "ShopPlayerDress", "ShopPlayerWoodSkin"}) {
        for (const TableRow& row : context.Table(table).Rows()) {
            itemIds.insert(row.Id);
        }
    }
    for (const TableRow& row : boxes.Rows()) {
        // A box counts as opened when its id equals an owned skin, helmet or brick id.
        if (itemIds.count(row.Id) != 0) {
            context.Problem(boxes, row.Line, RowText(row) + "the id collides with a shop item id");
        }
        if (boxes.Int(row, "Level") < 1 || boxes.Int(row, "Coin") < 0) {
            context.Problem(boxes, row.Line, RowText(row) + "`Level` must be 1 or more and `Coin` not negative");
        }
        if (boxes.String(row, "PreviewImagePath").empty()) {
            context.Problem(boxes, row.Line, RowText(row) + "`PreviewImagePath` is empty");
        }
    }
}

void CheckShop(CheckContext& context) {
    const TableFile& skins = context.Table("ShopPlayerSkin");
    // Turns true at the first unlisted row and stays true.
    bool listedEnded = false;
    for (const TableRow& row : skins.Rows()) {
        int type = skins.Int(row, "UnlockType");
        if (type < 1 || type > 5) {
            context.Problem(skins, row.Line, RowText(row) + "`UnlockType` must be 1 to 5");
        }
        if (type == 4 && skins.Int(row, "ProgressAddOnce") <= 0) {
            context.Problem(skins, row.Line, RowText(row) + "a progress skin needs `ProgressAddOnce` above 0");
        }
        bool listed = skins.Int(row, "UseAtShop") == 1;
        // The user's skin list is built from the first rows that are listed, in table order.
        if (listed && listedEnded) {
            // With `UseAtShop` values 1, 1, 0, 1 the fourth row is reported, because the listed
            // block ended at the third.
            context.Problem(skins, row.Line, RowText(row) + "listed skins (`UseAtShop` 1) must come first");
        }
        listedEnded = listedEnded || !listed;
        if (row.Id > 10000 && !listed) {
            context.Problem(skins, row.Line, RowText(row) + "the shop shows every skin above 10000: `UseAtShop` 1");
        }
        // There is no separate model column: the skin's own id has to be an Entity row. Helmets
        // and bricks below follow the same rule.
        context.Require(skins, row, "Id (skin model)", row.Id, "Entity");
    }
    RequireRows(context, "ShopPlayerSkin", Range(10001, 10012), "computer rivals wear skins 10001 to 10012");
    const TableRow* first = skins.Find(10001);
    // An absent row 10001 was already reported by RequireRows above, so null is passed over here.
    if (first != nullptr && skins.Int(*first, "UnlockType") != 1) {
        context.Problem(skins, first->Line, "row 10001 is the skin of a new player: `UnlockType` 1 (Default)");
    }

    const TableFile& helmets = context.Table("ShopPlayerDress");
    int goldHelmets = 0;
    for (const TableRow& row : helmets.Rows()) {
        context.Require(helmets, row, "Id (helmet model)", row.Id, "Entity");
        // Helmets with `UnlockType` 2 are the ones counted as bought with gold; the total sets how
        // many price rows are needed below.
        goldHelmets += helmets.Int(row, "UnlockType") == 2 ? 1 : 0;
    }
    RequireRows(context, "ShopPlayerDress", Range(12000, 12015), "the default helmet and the rivals' helmets");

    const TableFile& bricks = context.Table("ShopPlayerWoodSkin");
    for (const TableRow& row : bricks.Rows()) {
        context.Require(bricks, row, "Id (brick model)", row.Id, "Entity");
        // The video count is checked for `UnlockType` 3 alone; `UnlockValue` is not looked at for
        // other bricks.
        if (bricks.Int(row, "UnlockType") == 3 && bricks.Int(row, "UnlockValue") < 1) {
            context.Problem(bricks, row.Line, RowText(row) + "a video brick needs `UnlockValue` of 1 or more videos");
        }
    }
    RequireRows(context, "ShopPlayerWoodSkin", {20001, 20002}, "the default bricks");

    // The price label reads row (purchases + 1), also after the last helmet was bought.
    const TableFile& prices = context.Table("ShopHelmetPrice");
    // The bound is inclusive: with 3 gold helmets the counts 0 to 3 need price rows 1 to 4. With
    // none, row 1 is still required.
    for (int count = 0; count <= goldHelmets; ++count) {
        const TableRow* row = prices.Find(count + 1);
        if (row == nullptr) {
            context.Problem(prices, prices.HeaderLine(),
                            "no price row " + std::to_string(count + 1) + " for purchase count " +
                                std::to_string(count) + " of " + std::to_string(goldHelmets) + " gold helmets");
        } else if (prices.Int(*row, "Price") <= 0) {
            context.Problem(prices, row->Line, RowText(*row) + "`Price` must be above 0");
        }
    }
}

void CheckNamesAndColours(CheckContext& context) {
    const TableFile& names = context.Table("AIName");
    for (const TableRow& row : names.Rows()) {
        for (const char* column : {"EnName", "CnName", "PuName", "SbyName", "YnName", "TiName"}) {
            if (names.String(row, column).empty()) {
                context.Problem(names, row.Line, RowText(row) + "`" + column + "` is empty");
            }
        }
    }
    const TableFile& colours = context.Table("NameColor");
    // Checks presence by id; the loop below then checks the colour cells of every row, including
    // rows outside this range.
    RequireRows(context, "NameColor", Range(1001, 1006), "one colour row per camp");
    for (const TableRow& row : colours.Rows()) {
        for (const char* column : {"NameColor", "HpColor", "LoadNameColor"}) {
            if (!IsHexColour(colours.String(row, column))) {
                context.Problem(colours, row.Line,
                                RowText(row) + "`" + column + "` must be RRGGBB or RRGGBBAA hexadecimal");
            }
        }
    }
}

void CheckCastleAndThemes(CheckContext& context) {
    const TableFile& castle = context.Table("Castle");
    std::set<int> levels;
    for (const TableRow& row : castle.Rows()) {
        int level = castle.Int(row, "Level");
        // insert fails for a level that is already there, so the problem lands on the later row.
        if (!levels.insert(level).second) {
            context.Problem(castle, row.Line, RowText(row) + "castle level " + std::to_string(level) + " twice");
        }
        std::string camera = castle.String(row, "CameraPosition");
        // The parsed vector is not kept; only whether the cell could be parsed matters.
        if (!ParseVector3Cell(camera)) {
            context.Problem(castle, row.Line, RowText(row) + "`CameraPosition` must be three numbers \"x,y,z\"");
        }
        if (castle.Int(row, "Price") < 0 || castle.Int(row, "Exp") < 0) {
            context.Problem(castle, row.Line, RowText(row) + "`Price` and `Exp` must not be negative");
        }
    }
    // Goes by the `Level` column, not the row id, which is why RequireRows cannot be used. Levels
    // above 12 are allowed but not required.
    for (int level = 1; level <= 12; ++level) {
        if (levels.count(level) == 0) {
            context.Problem(castle, castle.HeaderLine(), "no castle row with `Level` " + std::to_string(level));
        }
    }
    // Twelve consecutive ids, as many as the castle levels required above; raising that number
    // means extending this range as well.
    RequireRows(context, "Entity", Range(1021, 1032), "castle parts of levels 1 to 12");

    const TableFile& themes = context.Table("Theme");
    // The loop below does nothing for an empty table, so this case needs its own problem.
    if (themes.Count() == 0) {
        context.Problem(themes, themes.HeaderLine(), "no theme rows");
    }
    for (const TableRow& row : themes.Rows()) {
        context.Require(themes, row, "EntityId", themes.Int(row, "EntityId"), "Entity");
        if (!IsHexColour(themes.String(row, "FogColor"))) {
            context.Problem(themes, row.Line, RowText(row) + "`FogColor` must be RRGGBB or RRGGBBAA hexadecimal");
        }
    }
}

void CheckFrameworkTables(CheckContext& context) {
    // The list has gaps: 1005 and 1009 are not required.
    std::vector<int> sounds = {1001, 1002, 1003, 1004, 1006, 1007, 1008, 1010, 1011, 1012};
    for (int base : {2000, 3000, 4000}) {
        for (int i = 1; i <= 3; ++i) {
            // Adds 2001 to 2003, 3001 to 3003 and 4001 to 4003, which brings the list to 19 ids.
            sounds.push_back(base + i);
        }
    }
    RequireRows(context, "Sound", sounds, "a sound the game plays");
    const TableFile& soundTable = context.Table("Sound");
    for (const TableRow& row : soundTable.Rows()) {
        float volume = soundTable.Float(row, "Volume");
        // Both ends are allowed, so a volume of exactly 0 or 1 passes.
        if (soundTable.String(row, "AssetName").empty() || volume < 0 || volume > 1) {
            context.Problem(soundTable, row.Line, RowText(row) + "needs an `AssetName` and a `Volume` from 0 to 1");
        }
    }
    // Both ends count, so 13 form rows are required.
    RequireRows(context, "UIForm", Range(100, 112), "a form id the game opens");
    const TableFile& forms = context.Table("UIForm");
    for (const TableRow& row : forms.Rows()) {
        if (forms.String(row, "AssetName").empty() || forms.String(row, "UIGroupName").empty()) {
            context.Problem(forms, row.Line, RowText(row) + "needs an `AssetName` and a `UIGroupName`");
        }
    }

    // Fixed ids; the two loops below add the ones that depend on a level.
    std::vector<int> entities = {10000, 1000, 1001, 1002, 1003, 11001, 11002, 300001, 90001, 90002, 90003, 90004};
    // Build-piece effects below the top level (0..5) and level-up effects of the rises to 1..5.
    for (int level = 0; level <= 5; ++level) {
        // Levels 0 to 5 give the ids 70001 to 70006, so the id is one ahead of the level.
        entities.push_back(70001 + level);
    }
    for (int level = 1; level <= 5; ++level) {
        // Here the level is added directly: 80001 to 80005. There is no id for level 0, since
        // nothing rises to it.
        entities.push_back(80000 + level);
    }
    RequireRows(context, "Entity", entities, "an entity type the game shows");
    const TableFile& entityTable = context.Table("Entity");
    for (const TableRow& row : entityTable.Rows()) {
        // CheckReferences passes over empty names, so an empty cell has to be reported here.
        if (entityTable.String(row, "AssetName").empty()) {
            context.Problem(entityTable, row.Line, RowText(row) + "`AssetName` is empty");
        }
    }
}

}  // namespace

// The order of the calls sets the order of the problems in the report; no call uses a result of an
// earlier one.
void CheckFrontEndTables(CheckContext& context) {
    CheckRewards(context);
    CheckShop(context);
    CheckNamesAndColours(context);
    CheckCastleAndThemes(context);
    CheckFrameworkTables(context);
}

}  // namespace arena
