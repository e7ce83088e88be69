/*
 * Adds the wave components and soldier logics to the registries they are given, keyed by type
 * name. Each name is tested first, so a second call on the same registry adds nothing.
 */
#include "actors/enemies/EnemyRegistration.h"

#include <string>

#include "actors/enemies/ArcherEnemyEntity.h"
#include "actors/enemies/EnemyProduceComppnent.h"
#include "actors/enemies/EnemyProduceUIComponent.h"
#include "actors/enemies/MeleeEntity.h"
#include "platform/entity/EntityLogicRegistry.h"
#include "platform/scene/ComponentRegistry.h"

namespace arena {

void RegisterEnemyComponents(platform::ComponentRegistry& registry) {
    if (!registry.Has(EnemyProduceComppnent::TypeName)) {
        registry.Register<EnemyProduceComppnent>(EnemyProduceComppnent::TypeName);
    }
    // This name is written out in both the test and the registration, so the two must be changed
    // together.
    if (!registry.Has("EnemyProduceUIComponent")) {
        registry.Register<EnemyProduceUIComponent>("EnemyProduceUIComponent");
    }
}

void RegisterEnemyLogics(platform::EntityLogicRegistry& registry) {
    if (!registry.Has(MeleeEntity::LogicTypeName)) {
        registry.Register<MeleeEntity>(std::string(MeleeEntity::LogicTypeName));
    }
    if (!registry.Has(ArcherEnemyEntity::LogicTypeName)) {
        registry.Register<ArcherEnemyEntity>(std::string(ArcherEnemyEntity::LogicTypeName));
    }
}

}  // namespace arena
