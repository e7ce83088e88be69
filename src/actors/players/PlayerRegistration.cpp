/*
 * Connects the player code to the engine and the match flow at startup. One function registers the
 * entity logic classes by name, so that entities can be created from those names. The other hands
 * the match flow callbacks that clear the player managers and find the winner's transform.
 */
#include "actors/players/PlayerRegistration.h"

#include <string>

#include "actors/players/AIPlayerEntity.h"
#include "actors/players/CapEntity.h"
#include "actors/players/HelmetEntity.h"
#include "actors/players/MyPlayerChampEntity.h"
#include "actors/players/MyPlayerEntity.h"
#include "actors/players/NameHelper.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerRankManager.h"
#include "actors/players/PlayerRenderEntity.h"
#include "actors/players/UIPlayerEntity.h"
#include "actors/players/WeaponEntity.h"
#include "core/game/MatchManagers.h"
#include "platform/entity/EntityLogicRegistry.h"

namespace arena {

namespace {

template <typename T>
void RegisterOnce(platform::EntityLogicRegistry& registry) {
    // The check lets RegisterPlayerLogics run more than once on the same registry; later calls
    // skip the names already there.
    if (!registry.Has(T::LogicTypeName)) {
        registry.Register<T>(std::string(T::LogicTypeName));
    }
}

}  // namespace

void RegisterPlayerLogics(platform::EntityLogicRegistry& registry) {
    RegisterOnce<AIPlayerEntity>(registry);
    RegisterOnce<MyPlayerEntity>(registry);
    RegisterOnce<MyPlayerChampEntity>(registry);
    RegisterOnce<PlayerRenderEntity>(registry);
    RegisterOnce<CapEntity>(registry);
    RegisterOnce<WeaponEntity>(registry);
    RegisterOnce<UIPlayerEntity>(registry);
    RegisterOnce<HelmetEntity>(registry);
}

void RegisterPlayerManagers() {
    MatchManagers& flow = MatchManagers::Instance();
    // Each callback fetches the instance when it runs, so registering it doesn't create the
    // manager or hold a pointer to it.
    flow.RegisterClear(MatchManagers::ClearSlot::PlayerManager, [] { PlayerManager::Instance().ClearAllCached(); });
    flow.RegisterClear(MatchManagers::ClearSlot::NameHelper, [] { NameHelper::Instance().ClearAllCached(); });
    flow.RegisterClear(MatchManagers::ClearSlot::PlayerRankManager,
                       [] { PlayerRankManager::Instance().ClearAllCached(); });
    // This is a plain assignment, so it replaces any winner callback set before.
    flow.GetGameWinnerTransform = [] { return PlayerManager::Instance().GetGameWinnerTransform(); };
    // The entity factory names players through the helper once it exists.
    NameHelper::Instance();
}

}  // namespace arena
