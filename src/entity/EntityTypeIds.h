#pragma once

#include <array>

namespace arena {

// Entity type ids (DREntity rows) that the game's code names itself; every other type id comes from a table
// column. The entity table must have each of these rows.
struct EntityTypeIds {
    static constexpr int PlayerModel = 10000;
    static constexpr int ShopBackground = 1000;
    static constexpr int CoinUI = 1001;
    static constexpr int Attention = 1002;
    static constexpr int MapRewardBox = 1003;
    static constexpr int PlayerCollect = 11001;
    static constexpr int GuideMarker = 11002;
    static constexpr int PlayerWeapon = 300001;
    static constexpr int SuccessEffect = 90001;
    static constexpr int HitEffect = 90002;
    static constexpr int FoodAttackEffect = 90003;
    static constexpr int CrossbowProduceEffect = 90004;
    // The dinosaur build effect of level n is DinoBuildEffect + n, its level-up effect DinoLevelUpEffect + n.
    static constexpr int DinoBuildEffect = 70001;
    static constexpr int DinoLevelUpEffect = 80000;

    static constexpr std::array<int, 12> Fixed{PlayerModel,   ShopBackground, CoinUI,           Attention,
                                               MapRewardBox,  PlayerCollect,  GuideMarker,      PlayerWeapon,
                                               SuccessEffect, HitEffect,      FoodAttackEffect, CrossbowProduceEffect};
};

}  // namespace arena
