/*
 * Connects the build actors to the rest of the game in three independent steps: scene components
 * by type name, entity logics by logic name, and callbacks placed in the level reader and the
 * match managers. The callbacks capture nothing and look their manager up on each call, so they
 * hold no pointer that could go stale when a manager is replaced.
 */
#include "actors/builds/BuildRegistration.h"

#include <string>

#include "actors/builds/ArcherEntity.h"
#include "actors/builds/ArcherGroupManager.h"
#include "actors/builds/BulletEntity.h"
#include "actors/builds/CannonBuildComponent.h"
#include "actors/builds/CannonBuildGuideComponent.h"
#include "actors/builds/CannonBuildManager.h"
#include "actors/builds/CrossbowEntity.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildGuideComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/builds/DinoEntity.h"
#include "actors/builds/IgnoreComponent.h"
#include "actors/builds/SourceTrigger.h"
#include "actors/builds/StarComponent.h"
#include "core/game/MatchManagers.h"
#include "core/level/LevelReader.h"
#include "platform/entity/EntityLogicRegistry.h"
#include "platform/scene/ComponentRegistry.h"

namespace arena {

namespace {

template <typename T>
void RegisterComponent(platform::ComponentRegistry& registry) {
    // The first registration of a name wins, so calling this again, or after another module took
    // the name, changes nothing.
    if (!registry.Has(T::TypeName)) {
        registry.Register<T>(T::TypeName);
    }
}

template <typename T>
void RegisterLogic(platform::EntityLogicRegistry& registry) {
    // Same rule as for components; the name is copied into a std::string because LogicTypeName is
    // a string_view.
    if (!registry.Has(T::LogicTypeName)) {
        registry.Register<T>(std::string(T::LogicTypeName));
    }
}

}  // namespace

void RegisterBuildComponents(platform::ComponentRegistry& registry) {
    RegisterComponent<DinoBuildComponent>(registry);
    RegisterComponent<CannonBuildComponent>(registry);
    RegisterComponent<DinoBuildGuideComponent>(registry);
    RegisterComponent<CannonBuildGuideComponent>(registry);
    RegisterComponent<ArcherGroupManager>(registry);
    RegisterComponent<StarComponent>(registry);
    RegisterComponent<SourceTrigger>(registry);
    RegisterComponent<IgnoreComponent>(registry);
}

void RegisterBuildLogics(platform::EntityLogicRegistry& registry) {
    RegisterLogic<DinoEntity>(registry);
    RegisterLogic<ArcherEntity>(registry);
    RegisterLogic<CrossbowEntity>(registry);
    RegisterLogic<BulletEntity>(registry);
}

void RegisterBuildManagers() {
    LevelReader& reader = LevelReader::Instance();
    reader.SaveDinoComponents = [](const std::vector<IDinoBuildSite*>& sites) {
        // The reader knows sites only by interface, so each is cast back to its concrete component
        // before it is stored.
        for (IDinoBuildSite* site : sites) {
            DinoBuildManager::Instance().SaveDinoComponent(dynamic_cast<DinoBuildComponent*>(site));
        }
    };
    reader.SaveCannonComponents = [](const std::vector<ICannonBuildSite*>& sites) {
        for (ICannonBuildSite* site : sites) {
            CannonBuildManager::Instance().SaveCannonComponent(dynamic_cast<CannonBuildComponent*>(site));
        }
    };
    MatchManagers& managers = MatchManagers::Instance();
    // The slot, not the order of these calls, says which manager's clean-up this is.
    managers.RegisterClear(MatchManagers::ClearSlot::DinoBuildManager,
                           [] { DinoBuildManager::Instance().ClearAllCached(); });
    managers.RegisterClear(MatchManagers::ClearSlot::CannonBuildManager,
                           [] { CannonBuildManager::Instance().ClearAllCached(); });
    // Lets callers of MatchManagers query same-camp positions without depending on the build
    // manager.
    managers.GetSameCampPlayerPos = [](CampType camp, float range) {
        return DinoBuildManager::Instance().GetSameCampPlayerPos(camp, range);
    };
}

}  // namespace arena
