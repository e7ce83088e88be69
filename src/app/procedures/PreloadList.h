#pragma once

#include <array>
#include <string_view>

namespace arena {

// What the preload procedure loads, in load order.
struct PreloadList {
    static constexpr std::string_view ConfigName = "DefaultConfig";
    static constexpr std::string_view DictionaryName = "Default";
    static constexpr std::string_view FontName = "TitanOne-Regular SDF";
    static constexpr std::array<std::string_view, 29> DataTableNames = {"AIName",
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
};

}  // namespace arena
