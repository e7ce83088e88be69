#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "entity/SingletonMono.h"
#include "types/CampType.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// The per-match calls the game flow makes into managers that live in other modules. The composition connects every
// call and every clear before the game starts (a piece not built yet gets a stand-in with its default answer), so
// the flow calls them without asking.
class MatchManagers : public SingletonMono<MatchManagers> {
public:
    // The fixed order in which the managers' per-match state is cleared when a match is torn down.
    enum class ClearSlot : std::size_t {
        RandomPosTools,
        PlayerManager,
        CannonBuildManager,
        DinoBuildManager,
        FoodsManager,
        NameHelper,
        PropManager,
        ReviveManager,
        PlayerRankManager,
        LevelRewardManager,
        EnemyProduceManager,
        ADManager,
        DataManager,
        Count
    };

    // Replaces what clears the slot.
    void RegisterClear(ClearSlot slot, std::function<void()> clear);
    bool HasClear(ClearSlot slot) const;
    // Every slot in the fixed order.
    void ClearAll() const;

    // Scene-loaded set-up of the food and prop managers.
    std::function<void()> FoodsInit;
    std::function<void()> PropInit;
    // The start batch of food, with the food manager's configured count.
    std::function<void()> ProduceFoodsStart;
    // Theme manager: the game theme (argument -1 for the level's own) and its data once the scene is in.
    std::function<void(int)> LoadGameTheme;
    std::function<void()> LoadGameThemeData;
    // Level reward manager: a level reward is pending.
    std::function<bool()> HasLevelReward;
    // Player manager: the transform of the match winner, nullptr when there is none.
    std::function<platform::Transform*()> GetGameWinnerTransform;
    // Dinosaur build manager: where a camp's player is put in.
    std::function<glm::vec3(CampType, float)> GetSameCampPlayerPos;
    // Skin progress manager: the success chain adds skin progress when both succeed.
    std::function<bool()> RefreshPlayerSkinInfo;
    std::function<bool()> AddRealProgress;

private:
    std::array<std::function<void()>, static_cast<std::size_t>(ClearSlot::Count)> m_Clear;
};

}  // namespace arena
