/*
 * Checks the tables a match is built from: levels, championships, camps, players, towers, weapons,
 * enemies, food, props and rival names. CheckMatchTables runs the groups one after another on the
 * loaded context, and each adds its problems to the shared report and carries on, so one run shows
 * as many as it can. Ids are followed from table to table with Require, while ranges and
 * combinations are tested in place. Levels and championships share the scene layout lookup, the
 * common columns and the camp check. The one result passed between groups is the largest number of
 * rivals, which the name check needs.
 */
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "check/CheckContext.h"

namespace arena {

namespace {

constexpr int kLocalPlayerId = 1000;
constexpr int kMyPlayerType = 100;
// Championship row n takes its build sites from LevelCamp row n + 1001, so row 0 uses 1001 and row
// 4 uses 1005. Levels use their own id instead.
constexpr int kChampionshipCampOffset = 1001;
// Also the number of PlayerCamp columns read from a level row.
constexpr int kSitesPerLevel = 6;
constexpr int kDinoLevels = 7;
constexpr int kEnemyProducers = 4;
// A tower's trigger box is its collider plus 3 and its navigation obstacle the collider minus 3 (x and z).
constexpr float kMinColliderSide = 3.0f;

std::string Col(const std::string& prefix, int n) {
    return prefix + std::to_string(n);
}

std::string RowText(const TableRow& row) {
    return "row " + std::to_string(row.Id) + ": ";
}

// What a scene offers to a match. Sites starts at 6 so that the camp check covers all site columns
// when no layout was found. Camps and EnemyPoints start at 0, which says nothing until Known is
// true, so rules that use them must test Known first.
struct Layout {
    int Camps = 0;
    int Sites = kSitesPerLevel;
    int EnemyPoints = 0;
    bool Known = false;
};

// Finds the layout row with the same AssetName as the given level or championship row. The result
// has Known false in three cases: the name is empty, the layouts did not load, or the scene is not
// listed. The first and last are reported here.
Layout FindLayout(CheckContext& context, const TableFile& from, const TableRow& row) {
    Layout layout;
    std::string asset = from.String(row, "AssetName");
    if (asset.empty()) {
        context.Problem(from, row.Line, RowText(row) + "`AssetName` is empty");
        return layout;
    }
    // Without this the failed layout file would bring a second problem for each level and
    // championship.
    if (!context.HasLayouts) {
        return layout;
    }
    for (const TableRow& candidate : context.Layouts.Rows()) {
        if (context.Layouts.String(candidate, "AssetName") == asset) {
            layout.Camps = context.Layouts.Int(candidate, "CampCount");
            // Sites is compared with site column numbers, so it is held to 0 to 6: a SiteCount of
            // 9 gives 6. CheckLayouts reports the bad value itself.
            layout.Sites = std::clamp(context.Layouts.Int(candidate, "SiteCount"), 0, kSitesPerLevel);
            layout.EnemyPoints = context.Layouts.Int(candidate, "EnemyPointCount");
            layout.Known = true;
            return layout;
        }
    }
    context.Problem(from, row.Line, RowText(row) + "scene '" + asset + "' is not listed in Scenes/Layouts.txt");
    return layout;
}

void CheckLayouts(CheckContext& context) {
    if (!context.HasLayouts) {
        return;
    }
    const TableFile& layouts = context.Layouts;
    for (const TableRow& row : layouts.Rows()) {
        int sites = layouts.Int(row, "SiteCount");
        // Each site takes its camp from one CampType column, and there are six of those, so a
        // seventh site would have no camp to read.
        if (sites < 1 || sites > kSitesPerLevel) {
            context.Problem(layouts, row.Line, RowText(row) + "`SiteCount` must be 1 to 6 (one camp column each)");
        }
        if (layouts.Int(row, "EnemyPointCount") > kEnemyProducers) {
            context.Problem(layouts, row.Line, RowText(row) + "more enemy spawn points than producer columns (4)");
        }
    }
}

// The camps of one match: every camp with a player needs a build site and no site may belong to a camp
// that has no player (it could never be fed and its tower would never fall).
void CheckCampRow(CheckContext& context, const TableFile& owner, const TableRow& ownerRow, int campRowId, int players,
                  const Layout& layout) {
    const TableFile& camps = context.Table("LevelCamp");
    // The row id is worked out by the caller, so a missing row is reported at the level or
    // championship that needs it, not in LevelCamp.
    const TableRow* row = camps.Find(campRowId);
    if (row == nullptr) {
        context.Problem(owner, ownerRow.Line,
                        RowText(ownerRow) + "no LevelCamp row " + std::to_string(campRowId) + " for its build sites");
        return;
    }
    // The camps seen on sites the scene really has. With 3 players and 4 sites, the camps 1, 2, 3,
    // 3 pass; 1, 2, 4, 0 give two problems, one for site 3 with camp 4 and one for camp 3 without
    // a site.
    std::set<int> siteCamps;
    for (int site = 1; site <= kSitesPerLevel; ++site) {
        int camp = camps.Int(*row, Col("CampType", site));
        if (camp < 0 || camp > 6) {
            context.Problem(camps, row->Line, RowText(*row) + "`" + Col("CampType", site) + "` must be 0 to 6");
        }
        // Stands before the test on layout.Sites, so the build id and the camp range are checked
        // for all six columns, even those beyond the scene's last site.
        context.Require(camps, *row, Col("DinoBuildID", site), camps.Int(*row, Col("DinoBuildID", site)),
                        "DinoBuildId");
        if (site > layout.Sites) {
            continue;
        }
        siteCamps.insert(camp);
        if (camp > players) {
            context.Problem(camps, row->Line,
                            RowText(*row) + "site " + std::to_string(site) + " belongs to camp " +
                                std::to_string(camp) + " but the match has " + std::to_string(players) + " player(s)");
        }
    }
    // Starts at 1, so a site with camp 0 belongs to no player and neither helps nor harms here.
    for (int camp = 1; camp <= players; ++camp) {
        if (siteCamps.count(camp) == 0) {
            context.Problem(camps, row->Line,
                            RowText(*row) + "camp " + std::to_string(camp) + " has no build site among the " +
                                std::to_string(layout.Sites) + " sites of the scene");
        }
    }
}

// Rules for the columns that Level and ChampionShipLevel have in common. Of the three ids only
// PropId may be 0, for a match without props.
void CheckSharedLevelColumns(CheckContext& context, const TableFile& table, const TableRow& row) {
    context.Require(table, row, "CrossbowId", table.Int(row, "CrossbowId"), "Crossbow");
    context.Require(table, row, "PropId", table.Int(row, "PropId"), "PropId", true);
    context.Require(table, row, "FoodRefreshId", table.Int(row, "FoodRefreshId"), "FoodsRefreshId");
    if (table.Int(row, "GameTime") <= 0) {
        context.Problem(table, row.Line, RowText(row) + "`GameTime` must be above 0 seconds");
    }
    int crossbowLevel = table.Int(row, "CrossbowRefreshLevel");
    // Tower levels count from 0 here, so the seven levels are 0 to 6, while the Level columns of
    // DinoBuildId count from 1 to 7.
    if (crossbowLevel < 0 || crossbowLevel > kDinoLevels - 1) {
        context.Problem(table, row.Line, RowText(row) + "`CrossbowRefreshLevel` must be a tower level 0 to 6");
    }
    if (table.Int(row, "StarRefreshCount") < 0) {
        context.Problem(table, row.Line, RowText(row) + "`StarRefreshCount` must not be negative");
    }
}

// The rungs a rival may name, the rival profiles of the Player table, as runs of ids ("1001 to 1012, 1100").
std::string LadderText(const TableFile& players) {
    std::vector<int> ids;
    for (const TableRow& row : players.Rows()) {
        if (players.Int(row, "PlayerType") != kMyPlayerType) {
            ids.push_back(row.Id);
        }
    }
    if (ids.empty()) {
        return "the Player table has no rival rows";
    }
    std::sort(ids.begin(), ids.end());
    std::string text;
    // Each turn writes one run: j moves on while the next id is exactly one higher. For 1001,
    // 1002, 1003, 1100 the first turn ends with j at 2 and writes "1001 to 1003", and the next
    // writes ", 1100".
    for (std::size_t i = 0; i < ids.size();) {
        std::size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) {
            ++j;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(ids[i]);
        if (j > i) {
            text += " to " + std::to_string(ids[j]);
        }
        i = j + 1;
    }
    return "its rungs are Player rows " + text;
}

// Returns the largest number of rivals in one match.
int CheckLevels(CheckContext& context) {
    const TableFile& levels = context.Table("Level");
    const TableFile& players = context.Table("Player");
    int mostRivals = 0;
    if (!levels.Has(-1)) {
        context.Problem(levels, levels.HeaderLine(), "no tutorial level row -1");
    }
    // Counts the rows with ids from 0 upwards; the tutorial row -1 is left out, so the count is
    // also the id that should follow the last level.
    int normal = 0;
    for (const TableRow& row : levels.Rows()) {
        normal += row.Id >= 0 ? 1 : 0;
    }
    if (normal == 0) {
        context.Problem(levels, levels.HeaderLine(), "no normal level rows (ids 0 upwards)");
    }
    // The user record steps through the ids one by one and wraps to 5.
    for (int id = 0; id < normal; ++id) {
        if (!levels.Has(id)) {
            context.Problem(levels, levels.HeaderLine(),
                            "level ids must run from -1 without gaps: " + std::to_string(id) + " is missing");
            break;
        }
    }
    if (normal > 0 && normal < 7) {
        context.Problem(levels, levels.HeaderLine(), "fewer than 7 normal levels: the level wrap goes back to 5");
    }
    for (const TableRow& row : levels.Rows()) {
        if (row.Id < -1) {
            context.Problem(levels, row.Line, RowText(row) + "level ids start at -1");
        }
        Layout layout = FindLayout(context, levels, row);
        CheckSharedLevelColumns(context, levels, row);
        // Players are counted by filled columns, not by column number: with PlayerCamp1 at 0 and
        // PlayerCamp2 at 1000, player 1000 is the first player.
        int count = 0;
        int locals = 0;
        for (int column = 1; column <= kSitesPerLevel; ++column) {
            int id = levels.Int(row, Col("PlayerCamp", column));
            if (id == 0) {
                continue;
            }
            // Counted before the id is checked, so a wrong rival id still takes its place in the
            // player, camp and site counts and does not set off further problems there.
            ++count;
            // Only rivals get the message with the list of valid rungs; a bad id in the first
            // place is left to Require below.
            if (count > 1 && !players.Has(id)) {
                context.Problem(levels, row.Line,
                                RowText(row) + "`" + Col("PlayerCamp", column) + "` " + std::to_string(id) +
                                    " is not a row of Player: the rival points at a rung the rival ladder does not "
                                    "have (" +
                                    LadderText(players) + ")");
                continue;
            }
            if (!context.Require(levels, row, Col("PlayerCamp", column), id, "Player")) {
                continue;
            }
            // Require has just confirmed the id, so Find has a row to give back and the pointer
            // can be used without a test.
            bool local = players.Int(*players.Find(id), "PlayerType") == kMyPlayerType;
            locals += local ? 1 : 0;
            if (count == 1 && !local) {
                context.Problem(levels, row.Line,
                                RowText(row) + "the first player must be the local player (it is put into Camp1)");
            }
        }
        if (locals != 1) {
            context.Problem(levels, row.Line,
                            RowText(row) + "needs exactly one local player, has " + std::to_string(locals));
        }
        if (count < 2) {
            context.Problem(levels, row.Line, RowText(row) + "a level needs the local player and at least one rival");
        }
        // A scene whose layout is unknown would show 0 camps and fail for each level, hence the
        // test on Known.
        if (layout.Known && layout.Camps != count) {
            context.Problem(levels, row.Line,
                            RowText(row) + std::to_string(count) + " players on a scene laid out for " +
                                std::to_string(layout.Camps) + " camps");
        }
        // One of the players is the local one. A row without players gives -1 here, which max
        // leaves out since mostRivals starts at 0.
        mostRivals = std::max(mostRivals, count - 1);
        // The LevelCamp row has the same id as the level, so the tutorial needs a row -1 there
        // too.
        CheckCampRow(context, levels, row, row.Id, count, layout);
    }
    return mostRivals;
}

// Checks the championship rows, which differ from levels in that they list enemy producers instead
// of players. The match has a single player, who is not named in the row, so the Player table is
// checked for row 1000 at the end.
void CheckChampionships(CheckContext& context) {
    const TableFile& champs = context.Table("ChampionShipLevel");
    if (champs.Count() == 0) {
        context.Problem(champs, champs.HeaderLine(), "no championship levels");
    }
    // The same gap test as for the levels, but over all rows: ids -1 and 0 make a count of 2, and
    // 1 is found missing.
    for (int id = 0; id < champs.Count(); ++id) {
        if (!champs.Has(id)) {
            context.Problem(champs, champs.HeaderLine(),
                            "championship ids must run from 0 without gaps: " + std::to_string(id) + " is missing");
            break;
        }
    }
    for (const TableRow& row : champs.Rows()) {
        Layout layout = FindLayout(context, champs, row);
        CheckSharedLevelColumns(context, champs, row);
        int producers = 0;
        for (int n = 1; n <= kEnemyProducers; ++n) {
            int id = champs.Int(row, Col("EnemyProduceId", n));
            context.Require(champs, row, Col("EnemyProduceId", n), id, "EnemyProduceId", true);
            // A producer counts only if the scene has a spawn point with its number. On a scene
            // with 2 points, producers in columns 3 and 4 alone leave the count at 0, and the row
            // is reported.
            producers += (id != 0 && n <= layout.EnemyPoints) ? 1 : 0;
        }
        if (layout.Known && producers == 0) {
            context.Problem(champs, row.Line, RowText(row) + "no enemy producer on any spawn point of the scene");
        }
        // With one player, the sites in use may belong to camp 0 or 1, and at least one must be
        // camp 1.
        CheckCampRow(context, champs, row, row.Id + kChampionshipCampOffset, 1, layout);
    }
    const TableFile& players = context.Table("Player");
    const TableRow* local = players.Find(kLocalPlayerId);
    if (local == nullptr || players.Int(*local, "PlayerType") != kMyPlayerType) {
        // With no row 1000 there is no line to point at, so the problem goes to the table's header
        // line.
        context.Problem(players, local ? local->Line : players.HeaderLine(),
                        "player 1000 must exist with `PlayerType` 100 (MyPlayer): championships put it in");
    }
}

// Checks each player profile, the local player's and the rivals' alike. Type 100 marks the local
// player and 101 to 104 the rivals; the search interval is demanded of rivals only.
void CheckPlayers(CheckContext& context) {
    const TableFile& players = context.Table("Player");
    static const char* const kChances[] = {"FindPropRandom",     "BuildOrCannonRandom",   "FindEmptyBuildRandom",
                                           "UpgradeBuildRandom", "FindEmptyCannonRandom", "UpgradeCannonRandom",
                                           "PursuitRandom",      "FightRandom",           "EscapeRandom"};
    for (const TableRow& row : players.Rows()) {
        context.Require(players, row, "EntityId", players.Int(row, "EntityId"), "Entity");
        int type = players.Int(row, "PlayerType");
        if (type != kMyPlayerType && (type < 101 || type > 104)) {
            context.Problem(players, row.Line, RowText(row) + "`PlayerType` must be 100 to 104");
        }
        if (players.Int(row, "Hp") <= 0 || players.Float(row, "MoveSpeed") <= 0) {
            context.Problem(players, row.Line, RowText(row) + "`Hp` and `MoveSpeed` must be above 0");
        }
        for (const char* column : kChances) {
            float chance = players.Float(row, column);
            if (chance < 0 || chance > 1) {
                context.Problem(players, row.Line, RowText(row) + "`" + column + "` is a chance from 0 to 1");
            }
        }
        int next = players.Int(row, "RefreshPlayerDataID");
        // The order of the tests matters. Require accepts 0 as no follow-up profile, so next != 0
        // has to be tested before Find is used, or a null row could be read.
        if (context.Require(players, row, "RefreshPlayerDataID", next, "Player", true) && next != 0 &&
            players.Int(*players.Find(next), "PlayerType") == kMyPlayerType) {
            context.Problem(players, row.Line, RowText(row) + "`RefreshPlayerDataID` must name a rival profile");
        }
        if (type != kMyPlayerType && players.Float(row, "FindPlayerInterval") <= 0) {
            context.Problem(players, row.Line, RowText(row) + "`FindPlayerInterval` must be above 0 for a rival");
        }
    }
}

// Follows a build site's id to its towers: a DinoBuildId row names one Dino row per level, and
// each Dino row names its entity, its bullet and, if not 0, an archer.
void CheckDinosaurs(CheckContext& context) {
    const TableFile& builds = context.Table("DinoBuildId");
    const TableFile& dinos = context.Table("Dino");
    for (const TableRow& row : builds.Rows()) {
        for (int level = 1; level <= kDinoLevels; ++level) {
            // Zero is not allowed, so a tower line must be filled for all seven levels.
            context.Require(builds, row, Col("Level", level), builds.Int(row, Col("Level", level)), "Dino");
        }
    }
    for (const TableRow& row : dinos.Rows()) {
        context.Require(dinos, row, "EntityId", dinos.Int(row, "EntityId"), "Entity");
        context.Require(dinos, row, "ArcherEntityId", dinos.Int(row, "ArcherEntityId"), "Entity", true);
        context.Require(dinos, row, "BulletId", dinos.Int(row, "BulletId"), "Bullet");
        if (dinos.Int(row, "UpgradeCount") <= 0) {
            context.Problem(dinos, row.Line, RowText(row) + "`UpgradeCount` must be above 0");
        }
        if (dinos.Float(row, "AttrackSpeed") <= 0) {
            context.Problem(dinos, row.Line, RowText(row) + "`AttrackSpeed` must be above 0 seconds");
        }
        std::array<float, 3> size = dinos.Vector3(row, "ColliderSize");
        // Index 1 is the height, which the obstacle rule does not touch. A side of 3 would leave
        // an obstacle of 0, so it is refused, while 3.5 leaves 0.5.
        if (size[0] <= kMinColliderSide || size[2] <= kMinColliderSide) {
            context.Problem(dinos, row.Line,
                            RowText(row) + "`ColliderSize` x and z must be above 3 (the obstacle is 3 smaller)");
        }
    }
}

// Checks crossbows and the bullets they name. Crossbow rows must point to an existing Entity and
// Bullet row, and bullets in turn to an Entity row.
void CheckWeapons(CheckContext& context) {
    const TableFile& crossbows = context.Table("Crossbow");
    for (const TableRow& row : crossbows.Rows()) {
        context.Require(crossbows, row, "EntityId", crossbows.Int(row, "EntityId"), "Entity");
        context.Require(crossbows, row, "BulletId", crossbows.Int(row, "BulletId"), "Bullet");
        if (crossbows.Int(row, "UnlockCount") < 1 || crossbows.Int(row, "Power") <= 0) {
            context.Problem(crossbows, row.Line, RowText(row) + "`UnlockCount` and `Power` must be at least 1");
        }
    }
    const TableFile& bullets = context.Table("Bullet");
    for (const TableRow& row : bullets.Rows()) {
        context.Require(bullets, row, "EntityId", bullets.Int(row, "EntityId"), "Entity");
        if (bullets.Float(row, "MoveInterval") <= 0) {
            context.Problem(bullets, row.Line, RowText(row) + "`MoveInterval` (flight time) must be above 0");
        }
    }
    // This id is asked for directly, so no reference from another table would reveal that the row
    // is gone.
    if (!bullets.Has(3001)) {
        context.Problem(bullets, bullets.HeaderLine(), "no bullet row 3001 (the championship player's arrow)");
    }
}

// Checks the chain behind a championship's enemies: an EnemyProduceId row names up to six
// EnemyType rows, each of those names an Enemy row, and that one names its entity, weapon and
// bullet.
void CheckEnemies(CheckContext& context) {
    const TableFile& enemies = context.Table("Enemy");
    for (const TableRow& row : enemies.Rows()) {
        int kind = enemies.Int(row, "EnemyType");
        if (kind != 2 && kind != 4) {
            context.Problem(enemies, row.Line, RowText(row) + "`EnemyType` must be 2 (Melee) or 4 (Arch)");
        }
        context.Require(enemies, row, "EntityID", enemies.Int(row, "EntityID"), "Entity");
        // The weapon is looked up in Entity, not in a weapon table, and 0 means the enemy has
        // none.
        context.Require(enemies, row, "WeaponId", enemies.Int(row, "WeaponId"), "Entity", true);
        context.Require(enemies, row, "BulletId", enemies.Int(row, "BulletId"), "Bullet");
        if (enemies.Int(row, "Hp") <= 0 || enemies.Float(row, "AttrackSpeed") <= 0) {
            context.Problem(enemies, row.Line, RowText(row) + "`Hp` and `AttrackSpeed` must be above 0");
        }
    }
    const TableFile& kinds = context.Table("EnemyType");
    for (const TableRow& row : kinds.Rows()) {
        context.Require(kinds, row, "Enemy", kinds.Int(row, "Enemy"), "Enemy");
    }
    const TableFile& producers = context.Table("EnemyProduceId");
    for (const TableRow& row : producers.Rows()) {
        for (int n = 1; n <= 6; ++n) {
            // Columns at 0 are unused, so a producer may name fewer than six kinds.
            context.Require(producers, row, Col("EnemyType", n), producers.Int(row, Col("EnemyType", n)), "EnemyType",
                            true);
        }
    }
}

// Checks what lies on the ground in a match. FoodRefreshId of a level leads to a FoodsRefreshId
// plan with up to seven FoodsRefreshType waves, and PropId leads to a plan with up to six Prop
// rows; unused columns hold 0.
void CheckFoodsAndProps(CheckContext& context) {
    const TableFile& foods = context.Table("Foods");
    for (const TableRow& row : foods.Rows()) {
        context.Require(foods, row, "EntityId", foods.Int(row, "EntityId"), "Entity");
        if (foods.Float(row, "ModuleHeight") <= 0) {
            context.Problem(foods, row.Line, RowText(row) + "`ModuleHeight` must be above 0");
        }
    }
    for (int look : {20001, 20002}) {
        if (!foods.Has(look)) {
            context.Problem(foods, foods.HeaderLine(),
                            "no food row " + std::to_string(look) + " (the default food look)");
        }
    }
    const TableFile& bricks = context.Table("ShopPlayerWoodSkin");
    for (const TableRow& row : bricks.Rows()) {
        // The skin's own row id is the reference here, so the text in the column's place is only a
        // label for the message.
        context.Require(bricks, row, "Id (brick skins are food looks)", row.Id, "Foods");
    }
    const TableFile& plans = context.Table("FoodsRefreshId");
    for (const TableRow& row : plans.Rows()) {
        for (int n = 1; n <= 7; ++n) {
            context.Require(plans, row, Col("Type", n), plans.Int(row, Col("Type", n)), "FoodsRefreshType", true);
        }
    }
    const TableFile& waves = context.Table("FoodsRefreshType");
    for (const TableRow& row : waves.Rows()) {
        if (waves.Int(row, "Time") <= 0) {
            context.Problem(waves, row.Line, RowText(row) + "`Time` must be above 0 seconds");
        }
    }
    const TableFile& props = context.Table("Prop");
    static const std::set<int> kBuffTypes = {91001, 91003, 91005, 91007, 91009};
    for (const TableRow& row : props.Rows()) {
        int entity = props.Int(row, "EntityID");
        if (kBuffTypes.count(entity) == 0) {
            context.Problem(props, row.Line,
                            RowText(row) +
                                "`EntityID` must be a buff type 91001, 91003, 91005, "
                                "91007 or 91009");
        }
        context.Require(props, row, "EntityID", entity, "Entity");
        // A prop needs two entities with neighbouring ids: EntityID 91003 stands for the prop and
        // 91004 for its buff, so both must be rows of Entity.
        context.Require(props, row, "EntityID + 1 (the buff)", entity + 1, "Entity");
        if (props.Float(row, "EmptyKeepTime") <= 0) {
            context.Problem(props, row.Line, RowText(row) + "`EmptyKeepTime` must be above 0");
        }
    }
    for (int gift : {1002, 1003}) {
        if (!props.Has(gift)) {
            context.Problem(props, props.HeaderLine(), "no prop row " + std::to_string(gift) + " (a revive gift)");
        }
    }
    const TableFile& propPlans = context.Table("PropId");
    for (const TableRow& row : propPlans.Rows()) {
        for (int n = 1; n <= 6; ++n) {
            context.Require(propPlans, row, Col("Prop", n), propPlans.Int(row, Col("Prop", n)), "Prop", true);
        }
    }
}

// Needs the result of CheckLevels. The ids must run on from 1001, so 12 names take 1001 to 1012,
// and there must be enough of them for the largest match.
void CheckNamesSuffice(CheckContext& context, int mostRivals) {
    const TableFile& names = context.Table("AIName");
    for (int k = 0; k < names.Count(); ++k) {
        if (!names.Has(1001 + k)) {
            context.Problem(names, names.HeaderLine(),
                            "name ids must run from 1001 without gaps: " + std::to_string(1001 + k) + " is missing");
            break;
        }
    }
    // Rivals draw distinct names until one is free; fewer rows than rivals would never finish the draw,
    // and the rank list stands the player third from the bottom.
    if (names.Count() < std::max(mostRivals, 3)) {
        context.Problem(
            names, names.HeaderLine(),
            std::to_string(names.Count()) + " names for matches of up to " + std::to_string(mostRivals) + " rivals");
    }
}

}  // namespace

// CheckLevels has to run before CheckNamesSuffice, which takes its result; the other groups only
// read the tables and add to the report.
void CheckMatchTables(CheckContext& context) {
    CheckLayouts(context);
    int mostRivals = CheckLevels(context);
    CheckChampionships(context);
    CheckPlayers(context);
    CheckDinosaurs(context);
    CheckWeapons(context);
    CheckEnemies(context);
    CheckFoodsAndProps(context);
    CheckNamesSuffice(context, mostRivals);
}

}  // namespace arena
