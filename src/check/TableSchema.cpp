/*
 * Builds the fixed column layouts that data tables are checked against and hands them out by
 * reference or pointer. BuildSchemas assembles the list table by table, using Make for columns
 * written out by name and AddNumbered for runs such as Level1 to Level7. The order of columns is
 * the contract: a column's position in the list stands for its position in a row, so inserting or
 * swapping one shifts those behind it. The public functions build their data on first use and keep
 * it in static constants, so later calls share the same objects.
 */
#include "check/TableSchema.h"

#include <initializer_list>
#include <utility>

namespace arena {

namespace {

// One-letter aliases keep each table readable as a compact list of name and type pairs. They sit
// in the unnamed namespace, so such short names cannot clash with other source files.
constexpr ColumnType I = ColumnType::Int;
constexpr ColumnType F = ColumnType::Float;
constexpr ColumnType B = ColumnType::Bool;
constexpr ColumnType S = ColumnType::String;
constexpr ColumnType V = ColumnType::Vector3;

// Appends Prefix1..PrefixN of one type (the property-array columns).
void AddNumbered(std::vector<ColumnDef>& columns, const std::string& prefix, int count, ColumnType type) {
    // Numbering starts at 1, not 0, and a count of 0 adds nothing. The new columns go behind those
    // already present, so the place of the call among the other additions decides where they land
    // in the row.
    for (int i = 1; i <= count; ++i) {
        columns.push_back({prefix + std::to_string(i), type});
    }
}

// The elements of an initializer list are const, so the column definitions are copied into the
// vector; only the table name is moved.
TableSchema Make(std::string name, std::initializer_list<ColumnDef> columns) {
    return {std::move(name), std::vector<ColumnDef>(columns)};
}

// Tables are appended in load order, so a new table has to go at its place in that order, not
// simply at the end.
std::vector<TableSchema> BuildSchemas() {
    std::vector<TableSchema> tables;
    tables.push_back(
        Make("AIName", {{"EnName", S}, {"CnName", S}, {"PuName", S}, {"SbyName", S}, {"YnName", S}, {"TiName", S}}));
    tables.push_back(Make("Bullet", {{"EntityId", I}, {"IsMove", B}, {"MoveInterval", F}, {"IsDamageRange", B}}));
    // Both camera columns are plain strings here, unlike the Vector3 columns of Dino and Theme, so
    // their type does not demand an "x,y,z" value.
    tables.push_back(Make(
        "Castle",
        {{"CameraPosition", S}, {"CameraRotation", S}, {"Price", I}, {"Level", I}, {"Exp", I}, {"GoDownItems", S}}));
    // Tables that mix named and numbered columns are built in a local first, because the numbered
    // part is added to an existing column list.
    TableSchema champ = Make("ChampionShipLevel", {{"AssetName", S},
                                                   {"GameTime", I},
                                                   {"CrossbowRefreshLevel", I},
                                                   {"CrossbowId", I},
                                                   {"PropId", I},
                                                   {"FoodRefreshId", I},
                                                   {"StarRefreshCount", I}});
    // EnemyProduceId1 to EnemyProduceId4 follow the seven named columns, which makes 11 in all.
    AddNumbered(champ.Columns, "EnemyProduceId", 4, I);
    // push_back stores a copy, so columns added to the local after this point would not reach the
    // list.
    tables.push_back(champ);
    tables.push_back(Make("Crossbow", {{"EntityId", I},
                                       {"BulletId", I},
                                       {"Power", I},
                                       {"AttrackRange", F},
                                       {"AttrackSpeed", F},
                                       {"UnlockCount", I},
                                       {"UnlockFill", I}}));
    // Spellings such as AttrackRange and ModuleScale are the lookup names of these columns; a
    // caller asking for a column has to use the same spelling.
    tables.push_back(Make("Dino", {{"EntityId", I},
                                   {"CameraScale", F},
                                   {"ArcherEntityId", I},
                                   {"BulletId", I},
                                   {"Hp", I},
                                   {"Power", I},
                                   {"AttrackRange", F},
                                   {"AttrackSpeed", F},
                                   {"AttrackCount", I},
                                   {"ModuleScale", F},
                                   {"UpgradeCount", I},
                                   {"ColliderSize", V}}));
    // The table has no named columns of its own, so it starts from an empty list and gets only
    // Level1 to Level7.
    TableSchema dinoBuild{"DinoBuildId", {}};
    AddNumbered(dinoBuild.Columns, "Level", 7, I);
    tables.push_back(dinoBuild);
    // The column is spelled EntityID here and in Prop, but EntityId in tables such as Bullet, Dino
    // and Player.
    tables.push_back(Make("Enemy", {{"EnemyType", I},
                                    {"EntityID", I},
                                    {"Hp", I},
                                    {"AttrackPower", I},
                                    {"AttrackSpeed", F},
                                    {"AttrackRange", F},
                                    {"MoveSpeed", F},
                                    {"WeaponId", I},
                                    {"BulletId", I}}));
    TableSchema produce{"EnemyProduceId", {}};
    AddNumbered(produce.Columns, "EnemyType", 6, I);
    tables.push_back(produce);
    tables.push_back(Make("EnemyType", {{"Enemy", I},
                                        {"StartRefreshTime", I},
                                        {"StartRefreshCount", I},
                                        {"RefreshTime", I},
                                        {"RefreshCount", I},
                                        {"RefreshWave", I}}));
    tables.push_back(Make("Entity", {{"AssetName", S}}));
    tables.push_back(Make("Foods", {{"EntityId", I}, {"UsePublicMat", B}, {"ModuleHeight", F}}));
    TableSchema refreshId{"FoodsRefreshId", {}};
    AddNumbered(refreshId.Columns, "Type", 7, I);
    tables.push_back(refreshId);
    // The row has three parts whose order matters: three named columns, Camp1 to Camp6, then four
    // more named columns, 13 in all. PublicCamp therefore has index 9, which is file column 12
    // because a table's own columns start at file column 3.
    TableSchema refreshType = Make("FoodsRefreshType", {{"Time", I}, {"RefreshRange", F}, {"RefreshCount", I}});
    AddNumbered(refreshType.Columns, "Camp", 6, B);
    refreshType.Columns.insert(refreshType.Columns.end(),
                               {{"PublicCamp", B}, {"PubRange", F}, {"PubCount", I}, {"PubPos", V}});
    tables.push_back(refreshType);
    // PlayerCamp1 to PlayerCamp6 sit between the two leading columns and the five trailing ones.
    // CrossbowRefreshLevel thus has index 2 + 6 = 8, which is file column 11.
    TableSchema level = Make("Level", {{"AssetName", S}, {"GameTime", I}});
    AddNumbered(level.Columns, "PlayerCamp", 6, I);
    level.Columns.insert(
        level.Columns.end(),
        {{"CrossbowRefreshLevel", I}, {"CrossbowId", I}, {"PropId", I}, {"FoodRefreshId", I}, {"StarRefreshCount", I}});
    tables.push_back(level);
    // The two runs are laid end to end, not interleaved: CampType1 to CampType6 take indexes 0 to
    // 5 and DinoBuildID1 to DinoBuildID6 take 6 to 11. The entries for the same number are six
    // columns apart.
    TableSchema levelCamp{"LevelCamp", {}};
    AddNumbered(levelCamp.Columns, "CampType", 6, I);
    AddNumbered(levelCamp.Columns, "DinoBuildID", 6, I);
    tables.push_back(levelCamp);
    // Same layout as LevelCamp with runs of three: Reward1 and Get1 have indexes 0 and 3.
    TableSchema reward{"LevelReward", {}};
    AddNumbered(reward.Columns, "Reward", 3, I);
    AddNumbered(reward.Columns, "Get", 3, I);
    tables.push_back(reward);
    tables.push_back(Make("MapRewardBox", {{"Level", I}, {"Coin", I}, {"PreviewImagePath", S}}));
    tables.push_back(Make("NameColor", {{"NameColor", S}, {"HpColor", S}, {"LoadNameColor", S}}));
    // The widest table, with 30 columns. Int and Float columns alternate irregularly, so check the
    // type of each neighbour when inserting one.
    tables.push_back(Make("Player", {{"EntityId", I},
                                     {"PlayerType", I},
                                     {"Hp", I},
                                     {"MoveSpeed", F},
                                     {"IdleTime", F},
                                     {"AttrackTime", F},
                                     {"BeAttractTime", F},
                                     {"FindPropRandom", F},
                                     {"BuildOrCannonRandom", F},
                                     {"FindEmptyBuildRandom", F},
                                     {"FindEmptyBuildCount", I},
                                     {"UpgradeBuildRandom", F},
                                     {"UpgradeBuildCount", I},
                                     {"FindEmptyCannonRandom", F},
                                     {"FindEmptyCannonCount", I},
                                     {"UpgradeCannonRandom", F},
                                     {"UpgradeCannonCount", I},
                                     {"PursuitRandom", F},
                                     {"PursuitTime", F},
                                     {"PursuitCoolTime", F},
                                     {"FindFoodRange", F},
                                     {"FightRandom", F},
                                     {"FightCount", I},
                                     {"EscapeRandom", F},
                                     {"EscapeRange", F},
                                     {"EscapeTime", F},
                                     {"AutoAdd", I},
                                     {"RefreshPlayerDataTime", I},
                                     {"RefreshPlayerDataID", I},
                                     {"FindPlayerInterval", F}}));
    tables.push_back(Make("Prop", {{"EntityID", I},
                                   {"StartRefreshTime", I},
                                   {"StartRefreshCount", I},
                                   {"RefreshTime", I},
                                   {"RefreshCount", I},
                                   {"EmptyKeepTime", F},
                                   {"BuffTime", F},
                                   {"CaculateCount", F},
                                   {"HideTips", B}}));
    TableSchema propId{"PropId", {}};
    AddNumbered(propId.Columns, "Prop", 6, I);
    tables.push_back(propId);
    tables.push_back(Make("ShopHelmetPrice", {{"Price", I}}));
    tables.push_back(Make("ShopPlayerDress", {{"UnlockType", I}, {"UnlockValue", I}, {"UseAtShop", I}}));
    tables.push_back(Make("ShopPlayerSkin", {{"UnlockType", I},
                                             {"UnlockValue", I},
                                             {"UseAtShop", I},
                                             {"UnlockType1", I},
                                             {"UnlockValue1", I},
                                             {"ProgressAddOnce", I}}));
    tables.push_back(Make("ShopPlayerWoodSkin", {{"UnlockType", I}, {"UnlockValue", I}, {"UseAtShop", I}}));
    tables.push_back(
        Make("Sound",
             {{"AssetName", S}, {"Priority", I}, {"Loop", B}, {"Volume", F}, {"SpatialBlend", F}, {"MaxDistance", F}}));
    // FogColor is a string, while the three Ev colours are vectors.
    tables.push_back(Make("Theme", {{"EntityId", I},
                                    {"Position", V},
                                    {"FogColor", S},
                                    {"FogDensity", F},
                                    {"EvSkyColor", V},
                                    {"EvEqColor", V},
                                    {"EvGrColor", V}}));
    tables.push_back(
        Make("UIForm", {{"AssetName", S}, {"UIGroupName", S}, {"AllowMultiInstance", B}, {"PauseCoveredUIForm", B}}));
    return tables;
}

}  // namespace

const std::vector<TableSchema>& DataTableSchemas() {
    // Built once, on the first call; initialization of a local static is thread-safe. The vector
    // is const and does not change afterwards, so pointers and references to its elements stay
    // valid while the program runs.
    static const std::vector<TableSchema> schemas = BuildSchemas();
    return schemas;
}

const TableSchema* FindDataTableSchema(const std::string& name) {
    for (const TableSchema& schema : DataTableSchemas()) {
        // The match is exact and case-sensitive: "level" does not find "Level". "Layouts" is not
        // found either, because LayoutSchema stands outside this list.
        if (schema.Name == name) {
            return &schema;
        }
    }
    // An unknown name is an ordinary result, so callers have to test for null.
    return nullptr;
}

const TableSchema& LayoutSchema() {
    static const TableSchema schema =
        Make("Layouts", {{"AssetName", S}, {"CampCount", I}, {"SiteCount", I}, {"EnemyPointCount", I}});
    return schema;
}

}  // namespace arena
