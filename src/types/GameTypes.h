/*
 * Names the game's states, kinds and ids as scoped enumerations, so none of them turns into an
 * integer, or comes from one, without a cast.
 */
#pragma once

#include <cstdint>

// The small enumerations every subsystem of the game shares. Values are fixed: tables and the saved record use them.
namespace arena {

enum class GameState { None = 0, Init = 1, HomeLoad = 2, Loading = 3, Loaded = 4, Start = 5, Finish = 6, Shutdown = 7 };

enum class GameType { None = 0, Guide = 1, Level = 2, Championships = 3 };

enum class GameFinish { None = 0, Success = 1, Fail = 2, Tied = 3 };

enum class GuideStep { None = 0, TackFoods = 1, BuildTower = 2, LookEnemy = 3, Finsh = 4 };

// None is -1, so a zeroed value is not None and matches no enumerator.
enum class PlayerType { None = -1, MyPlayer = 100, AIPLayer1 = 101, AIPLayer2 = 102, AIPLayer3 = 103, AIPLayer4 = 104 };

// Each value is a single bit and None is 1, so a zeroed variable does not mean None.
enum class BuildType { None = 1, Tower = 2, Cannon = 4 };

enum class EnemyType { None = 1, Melee = 2, Arch = 4 };

// Ids go up in twos: buff n is 91001 + 2 * (n - 1), so Buff4 is 91001 + 6 = 91007.
enum class BuffType { None = 0, Buff1 = 91001, Buff2 = 91003, Buff3 = 91005, Buff4 = 91007, Buff5 = 91009 };

enum class ViewPort {
    None = 0,
    HomeView = 1,
    GameView = 2,
    SuccessView = 3,
    FailView = 4,
    MapView = 5,
    BaseView = 6,
    ShopView = 7,
    CustomView = 8
};

// The underlying byte ends at 255, which limits how far these ids can grow.
enum class UIFormId : std::uint8_t {
    HomeForm = 100,
    GameForm = 101,
    SuccessForm = 102,
    FailForm = 103,
    TiedForm = 104,
    LoadForm = 105,
    SkinUnlockForm = 106,
    ReviveForm = 107,
    RankForm = 108,
    ShopForm = 109,
    GetRewardForm = 110,
    RewardForm = 111,
    LevelRewardForm = 112,
    PauseForm = 113
};

enum class ItemType { None = 0, PlayerSkin = 1, Helmet = 2, Bricks = 3 };

enum class UnlockType { None = 0, Default = 1, GoldUnlock = 2, VideoUnlock = 3, ProgressUnlock = 4, LevelUnlock = 5 };

enum class UnlockStatue { None = 0, Lock = 1, Unlock = 2 };

// None is a bit of its own here too: test against None, not against 0.
enum class RewardType { None = 1, Gold = 2, Helmet = 4, Bricks = 8 };

enum class ABTestEnum { A = 1, B = 2, C = 4 };

enum class ADBannerPlace { Bottom = 1, Top = 2 };

}  // namespace arena
