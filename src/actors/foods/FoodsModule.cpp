/*
 * Connects the food classes to the rest of the program: entity logics and the guide component go
 * into their registries by name, and the match manager receives callbacks for starting and
 * clearing food and props. The callbacks fetch the singletons when they run, so registering does
 * not touch FoodsManager or PropManager.
 */
#include "actors/foods/FoodsModule.h"

#include <string>

#include "actors/foods/BuffEntity.h"
#include "actors/foods/CollectEntity.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsManager.h"
#include "actors/foods/GuideFoodsComponent.h"
#include "actors/foods/PropEntity.h"
#include "actors/foods/PropManager.h"
#include "core/game/MatchManagers.h"
#include "platform/entity/EntityLogicRegistry.h"
#include "platform/scene/ComponentRegistry.h"

namespace arena {

namespace {

// The Has check makes repeated registration harmless: a name already present keeps its first
// entry.
template <typename T>
void RegisterOnce(platform::EntityLogicRegistry& registry) {
    if (!registry.Has(T::LogicTypeName)) {
        registry.Register<T>(std::string(T::LogicTypeName));
    }
}

}  // namespace

void RegisterFoodsLogics(platform::EntityLogicRegistry& registry) {
    RegisterOnce<FoodsEntity>(registry);
    RegisterOnce<PropEntity>(registry);
    RegisterOnce<BuffEntity>(registry);
    RegisterOnce<CollectEntity>(registry);
}

void RegisterFoodsComponents(platform::ComponentRegistry& registry) {
    if (!registry.Has(GuideFoodsComponent::TypeName)) {
        registry.Register<GuideFoodsComponent>(GuideFoodsComponent::TypeName);
    }
}

void RegisterFoodsMatchCalls() {
    MatchManagers& managers = MatchManagers::Instance();
    managers.FoodsInit = [] { FoodsManager::Instance().Init(); };
    managers.PropInit = [] { PropManager::Instance().Init(); };
    // The batch size is read at call time and is 0 until FoodsManager::Init has taken it from the
    // game mode, so FoodsInit has to be called first.
    managers.ProduceFoodsStart = [] {
        FoodsManager& foods = FoodsManager::Instance();
        foods.ProduceFoodsStart(foods.GetRefreshCountStart());
    };
    managers.RegisterClear(MatchManagers::ClearSlot::FoodsManager, [] { FoodsManager::Instance().ClearAllCached(); });
    managers.RegisterClear(MatchManagers::ClearSlot::PropManager, [] { PropManager::Instance().ClearAllCached(); });
}

}  // namespace arena
