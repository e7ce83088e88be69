#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "entity/EntityGroups.h"
#include "platform/entity/SerialIdGenerator.h"

namespace platform {
class EntityManager;
}  // namespace platform

namespace arena {

class EffectData;
class EnemyEntityData;
class Entity;
class EntityData;
class PlayerEntityData;
class UIPlayerEntityData;

// A game entity logic that names itself for the logic registry.
template <typename T>
concept NamedEntityLogic = std::derived_from<T, Entity> && requires {
    { T::LogicTypeName } -> std::convertible_to<std::string_view>;
};

// Hands spawn data to the entity manager with the right logic, group and priority, and makes the serial ids.
// Logics are chosen by registry name (EntityLogicTypes): a logic that nobody registered is logged as an error and
// the manager reports the failed show; nothing is shown in its place. The Show functions return whether the
// manager queued the show.
class EntityExtension {
public:
    static constexpr int PlayerPriority = 90;
    static constexpr int EnemyPriority = 90;
    static constexpr int EffectPriority = 80;

    // Without data: the warning "Data is invalid."; without its DREntity row: the warning
    // "Can not load entity id '{0}' from data table.". Either way nothing is shown.
    static bool ShowEntity(platform::EntityManager& entity, std::string_view logicType, std::string_view entityGroup,
                           int priority, std::shared_ptr<EntityData> data);

    template <NamedEntityLogic T>
    static bool ShowDefaultEntity(platform::EntityManager& entity, std::shared_ptr<EntityData> data,
                                  std::string_view group = EntityGroups::Default) {
        return ShowEntity(entity, T::LogicTypeName, group, 0, std::move(data));
    }
    // From the named asset without the table lookup.
    template <NamedEntityLogic T>
    static bool ShowDefaultEntity(platform::EntityManager& entity, std::string_view assetName,
                                  std::shared_ptr<EntityData> data) {
        return ShowAsset(entity, T::LogicTypeName, assetName, EntityGroups::Default, 0, std::move(data));
    }
    // For logics known only by name.
    static bool ShowDefaultEntity(platform::EntityManager& entity, std::string_view logicType,
                                  std::shared_ptr<EntityData> data, std::string_view group = EntityGroups::Default) {
        return ShowEntity(entity, logicType, group, 0, std::move(data));
    }

    // Computer players as AIPlayerEntity; the local player as MyPlayerEntity in tutorial and level games and as
    // MyPlayerChampEntity in championships; nothing while no game type is set.
    static bool ShowPlayer(platform::EntityManager& entity, std::shared_ptr<PlayerEntityData> data);
    // Archers as ArcherEnemyEntity, melee soldiers as MeleeEntity; other kinds are not shown.
    static bool ShowEnemy(platform::EntityManager& entity, std::shared_ptr<EnemyEntityData> data);
    static bool ShowEffect(platform::EntityManager& entity, std::shared_ptr<EffectData> data);
    static bool ShowUIPlayer(platform::EntityManager& entity, std::shared_ptr<UIPlayerEntityData> data);

    // The game logic of the shown entity with that id, or nullptr.
    static Entity* GetGameEntity(const platform::EntityManager& entity, int entityId);
    static bool AttachEntity(platform::EntityManager& entity, const Entity& child, int ownerId,
                             std::string_view parentTransformPath = {}, const std::any& userData = {});
    static void HideEntity(platform::EntityManager& entity, const Entity& child);

    // -1, -2, -3, ... for the whole process; never reset, never repeated. Main thread only. Every id the game
    // makes comes from here, not from the entity manager's own generator, so the two never hand out the same id.
    static int GenerateSerialId();

private:
    static bool ShowAsset(platform::EntityManager& entity, std::string_view logicType, std::string_view assetName,
                          std::string_view group, int priority, std::shared_ptr<EntityData> data);

    inline static platform::SerialIdGenerator s_SerialId;
};

}  // namespace arena
