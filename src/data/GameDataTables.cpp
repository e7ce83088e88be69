/*
 * Ties the game's tables together from two hand-written lists: the names used for loading and the
 * row classes registered under them. LoadAll walks the names, builds each path and calls
 * DataTableExtension::LoadDataTable, which comes back to RowTypes to find the class by prefix plus
 * name. A table therefore needs an entry in both lists with the same spelling. One that is only in
 * Names yields a failed result, and one that is only in the registry is not loaded by LoadAll.
 */
#include "data/GameDataTables.h"

#include "data/DRAIName.h"
#include "data/DRBullet.h"
#include "data/DRCastle.h"
#include "data/DRChampionShipLevel.h"
#include "data/DRCrossbow.h"
#include "data/DRDino.h"
#include "data/DRDinoBuildId.h"
#include "data/DREnemy.h"
#include "data/DREnemyProduceId.h"
#include "data/DREnemyType.h"
#include "data/DREntity.h"
#include "data/DRFoods.h"
#include "data/DRFoodsRefreshId.h"
#include "data/DRFoodsRefreshType.h"
#include "data/DRLevel.h"
#include "data/DRLevelCamp.h"
#include "data/DRLevelReward.h"
#include "data/DRMapRewardBox.h"
#include "data/DRNameColor.h"
#include "data/DRPlayer.h"
#include "data/DRProp.h"
#include "data/DRPropId.h"
#include "data/DRShopHelmetPrice.h"
#include "data/DRShopPlayerDress.h"
#include "data/DRShopPlayerSkin.h"
#include "data/DRShopPlayerWoodSkin.h"
#include "data/DRSound.h"
#include "data/DRTheme.h"
#include "data/DRUIForm.h"
#include "data/DataTableExtension.h"

namespace arena {

// Returns a reference to one static array, so callers may keep views of the names for the whole
// run.
const std::array<std::string_view, GameDataTables::TableCount>& GameDataTables::Names() {
    // Change TableCount together with this list: a surplus name does not compile, but a missing
    // one would leave an empty name at the end. A name must not contain an underscore, because
    // ResolveRowType would take the part after it as a variant.
    static constexpr std::array<std::string_view, TableCount> names = {"AIName",
                                                                       "Bullet",
                                                                       "Castle",
                                                                       "ChampionShipLevel",
                                                                       "Crossbow",
                                                                       "Dino",
                                                                       "DinoBuildId",
                                                                       "Enemy",
                                                                       "EnemyProduceId",
                                                                       "EnemyType",
                                                                       "Entity",
                                                                       "Foods",
                                                                       "FoodsRefreshId",
                                                                       "FoodsRefreshType",
                                                                       "Level",
                                                                       "LevelCamp",
                                                                       "LevelReward",
                                                                       "MapRewardBox",
                                                                       "NameColor",
                                                                       "Player",
                                                                       "Prop",
                                                                       "PropId",
                                                                       "ShopHelmetPrice",
                                                                       "ShopPlayerDress",
                                                                       "ShopPlayerSkin",
                                                                       "ShopPlayerWoodSkin",
                                                                       "Sound",
                                                                       "Theme",
                                                                       "UIForm"};
    return names;
}

namespace {

// Builds the key with the same prefix that ResolveRowType uses, so that both sides agree: "Level"
// becomes "KivSpace.DRLevel". The views are made into strings first so that + can join them.
template <typename T>
void Register(platform::DataRowTypeRegistry& registry, std::string_view tableName) {
    registry.Register<T>(std::string(DataTableExtension::DataRowClassPrefixName) + std::string(tableName));
}

// The class and the name on each line must belong together. The compiler checks only that the
// class exists, so a misspelt name shows up no earlier than the lookup for that table.
platform::DataRowTypeRegistry BuildRegistry() {
    platform::DataRowTypeRegistry registry;
    Register<DRAIName>(registry, "AIName");
    Register<DRBullet>(registry, "Bullet");
    Register<DRCastle>(registry, "Castle");
    Register<DRChampionShipLevel>(registry, "ChampionShipLevel");
    Register<DRCrossbow>(registry, "Crossbow");
    Register<DRDino>(registry, "Dino");
    Register<DRDinoBuildId>(registry, "DinoBuildId");
    Register<DREnemy>(registry, "Enemy");
    Register<DREnemyProduceId>(registry, "EnemyProduceId");
    Register<DREnemyType>(registry, "EnemyType");
    Register<DREntity>(registry, "Entity");
    Register<DRFoods>(registry, "Foods");
    Register<DRFoodsRefreshId>(registry, "FoodsRefreshId");
    Register<DRFoodsRefreshType>(registry, "FoodsRefreshType");
    Register<DRLevel>(registry, "Level");
    Register<DRLevelCamp>(registry, "LevelCamp");
    Register<DRLevelReward>(registry, "LevelReward");
    Register<DRMapRewardBox>(registry, "MapRewardBox");
    Register<DRNameColor>(registry, "NameColor");
    Register<DRPlayer>(registry, "Player");
    Register<DRProp>(registry, "Prop");
    Register<DRPropId>(registry, "PropId");
    Register<DRShopHelmetPrice>(registry, "ShopHelmetPrice");
    Register<DRShopPlayerDress>(registry, "ShopPlayerDress");
    Register<DRShopPlayerSkin>(registry, "ShopPlayerSkin");
    Register<DRShopPlayerWoodSkin>(registry, "ShopPlayerWoodSkin");
    Register<DRSound>(registry, "Sound");
    Register<DRTheme>(registry, "Theme");
    Register<DRUIForm>(registry, "UIForm");
    return registry;
}

}  // namespace

// The registry is built on the first call, not at program start, so it does not depend on the
// order in which globals are set up. C++ runs this initialisation once even if several threads
// arrive together.
const platform::DataRowTypeRegistry& GameDataTables::RowTypes() {
    // Built once and never changed, like the set of classes it describes.
    static const platform::DataRowTypeRegistry registry = BuildRegistry();
    return registry;
}

std::string GameDataTables::GetDataTableAsset(std::string_view directory, std::string_view name) {
    std::string path(directory);
    // A slash is added only where it is needed: "data" and "data/" both give "data/Level.txt" for
    // Level. An empty directory gives "Level.txt", since a leading slash would make it a path from
    // the root.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += name;
    path += ".txt";
    return path;
}

// Results keep the order of Names, so the same index in both belongs to the same table. No user
// data is passed, so UserData is null in each result.
std::vector<platform::DataTableLoadResult> GameDataTables::LoadAll(platform::DataTableManager& manager,
                                                                   std::string_view directory) {
    std::vector<platform::DataTableLoadResult> results;
    // The number of results is known, so the vector does not have to grow in the loop.
    results.reserve(TableCount);
    for (const std::string_view name : Names()) {
        // The table name and the file name come from the same entry: with directory "data", Level
        // is read from "data/Level.txt" into rows of the class registered as "KivSpace.DRLevel".
        // The result is stored without looking at Ok, which leaves the handling of failures to the
        // caller.
        results.push_back(
            DataTableExtension::LoadDataTable(manager, std::string(name), GetDataTableAsset(directory, name)));
    }
    return results;
}

}  // namespace arena
