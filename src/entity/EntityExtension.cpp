/*
 * Passes spawn data to the entity manager under the right logic type, group and priority. The
 * typed methods choose the logic from the data, ShowEntity turns the type id into an asset name
 * through the DREntity table, and ShowAsset makes the actual request. A false result can mean null
 * data, a missing row, a kind with no logic to show it, or a refusal by the manager. The remaining
 * methods find, attach and hide entities by id and hand out serial ids.
 */
#include "entity/EntityExtension.h"

#include "data/DREntity.h"
#include "entity/EffectData.h"
#include "entity/EnemyEntityData.h"
#include "entity/Entity.h"
#include "entity/EntityData.h"
#include "entity/EntityLogicTypes.h"
#include "entity/PlayerEntityData.h"
#include "entity/UIPlayerEntityData.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"

namespace arena {

namespace {

// GameEntry::DataTable must be set before the first show, as it is read without a check. A missing
// table or row gives nullptr.
const DREntity* FindEntityRow(int typeId) {
    const auto* table = GameEntry::DataTable->GetDataTable<DREntity>();
    return table != nullptr ? table->GetDataRow(typeId) : nullptr;
}

GameType CurrentGameType() {
    return GameEntry::GameFlow->GetGameType();
}

}  // namespace

bool EntityExtension::ShowEntity(platform::EntityManager& entity, std::string_view logicType,
                                 std::string_view entityGroup, int priority, std::shared_ptr<EntityData> data) {
    if (data == nullptr) {
        platform::Log::Warning("Data is invalid.");
        return false;
    }
    const DREntity* row = FindEntityRow(data->TypeId());
    if (row == nullptr) {
        platform::Log::Error("Can not load entity id '{0}' from data table.", data->TypeId());
        return false;
    }
    return ShowAsset(entity, logicType, row->AssetName(), entityGroup, priority, std::move(data));
}

// Skips the DREntity lookup, for callers that already know the asset name.
bool EntityExtension::ShowAsset(platform::EntityManager& entity, std::string_view logicType, std::string_view assetName,
                                std::string_view group, int priority, std::shared_ptr<EntityData> data) {
    if (data == nullptr) {
        platform::Log::Warning("Data is invalid.");
        return false;
    }
    const std::string logic(logicType);
    if (!entity.LogicRegistry().Has(logic)) {
        // Still handed on, so whoever listens for failed shows hears of it as well.
        platform::Log::Error("Entity logic type '{0}' is not registered.", logic);
    }
    // Read in its own statement because the order in which arguments are evaluated is not fixed:
    // inside the call, data could already have been moved from.
    const int id = data->Id();
    // The any must hold exactly a std::shared_ptr<EntityData>. Entity::OnShow casts to that type
    // and would reject a pointer to a derived class.
    return entity.ShowEntity(id, logic, std::string(assetName), std::string(group), priority,
                             std::any(std::move(data)));
}

bool EntityExtension::ShowPlayer(platform::EntityManager& entity, std::shared_ptr<PlayerEntityData> data) {
    if (data == nullptr) {
        // Null data still goes through ShowEntity, which logs the warning and returns false; the
        // logic type given here is never used.
        return ShowEntity(entity, EntityLogicTypes::AIPlayerEntity, EntityGroups::Player, PlayerPriority, nullptr);
    }
    std::string_view logic = EntityLogicTypes::AIPlayerEntity;
    // Only the local player's logic depends on the game type. Computer players get AIPlayerEntity
    // in every mode.
    if (data->PlayerType == PlayerType::MyPlayer) {
        switch (CurrentGameType()) {
            case GameType::Guide:
            case GameType::Level:
                logic = EntityLogicTypes::MyPlayerEntity;
                break;
            case GameType::Championships:
                logic = EntityLogicTypes::MyPlayerChampEntity;
                break;
            // With no game running there is no logic for the local player, so the show is refused
            // without a log entry.
            case GameType::None:
                return false;
        }
    }
    return ShowEntity(entity, logic, EntityGroups::Player, PlayerPriority, std::move(data));
}

bool EntityExtension::ShowEnemy(platform::EntityManager& entity, std::shared_ptr<EnemyEntityData> data) {
    if (data == nullptr) {
        return ShowEntity(entity, EntityLogicTypes::MeleeEntity, EntityGroups::Enemy, EnemyPriority, nullptr);
    }
    // The null check above has to come first, since the kind is read from the data.
    switch (data->EnemyType) {
        case EnemyType::Arch:
            return ShowEntity(entity, EntityLogicTypes::ArcherEnemyEntity, EntityGroups::Enemy, EnemyPriority,
                              std::move(data));
        case EnemyType::Melee:
            return ShowEntity(entity, EntityLogicTypes::MeleeEntity, EntityGroups::Enemy, EnemyPriority,
                              std::move(data));
        default:
            return false;
    }
}

bool EntityExtension::ShowEffect(platform::EntityManager& entity, std::shared_ptr<EffectData> data) {
    return ShowEntity(entity, EntityLogicTypes::Effect, EntityGroups::Effect, EffectPriority, std::move(data));
}

bool EntityExtension::ShowUIPlayer(platform::EntityManager& entity, std::shared_ptr<UIPlayerEntityData> data) {
    return ShowEntity(entity, EntityLogicTypes::UIPlayerEntity, EntityGroups::UIPlayer, 0, std::move(data));
}

// Returns nullptr both for an id that is not shown and for an entity whose logic does not derive
// from arena::Entity.
Entity* EntityExtension::GetGameEntity(const platform::EntityManager& entity, int entityId) {
    platform::EntityInstance* shown = entity.GetEntity(entityId);
    return shown != nullptr ? dynamic_cast<Entity*>(shown->Logic()) : nullptr;
}

bool EntityExtension::AttachEntity(platform::EntityManager& entity, const Entity& child, int ownerId,
                                   std::string_view parentTransformPath, const std::any& userData) {
    return entity.AttachEntity(child.Id(), ownerId, parentTransformPath, userData);
}

// Goes by id alone, whereas Entity::HideSelf first checks that the id still belongs to its own
// instance.
void EntityExtension::HideEntity(platform::EntityManager& entity, const Entity& child) {
    entity.HideEntity(child.Id());
}

int EntityExtension::GenerateSerialId() {
    return s_SerialId.Next();
}

}  // namespace arena
