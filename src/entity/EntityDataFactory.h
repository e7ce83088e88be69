#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "entity/EntityTypeIds.h"
#include "entity/LogicRef.h"
#include "types/CampType.h"

namespace arena {

class ArcherEntityData;
class BuffEntityData;
class BulletEntityData;
class CannonBuildComponent;
class CrossbowEntityData;
class DinoBuildComponent;
class DinoEntity;
class DinoEntityData;
class EnemyEntityData;
class Entity;
class IDamage;
class PlayerEntityData;
class PropEntityData;

// Builds the spawn data of the table-driven actors from the loaded tables (GameEntry::DataTable). A missing row
// is logged as an error and gives nullptr.
class EntityDataFactory {
public:
    // Entity type of the shared player body; the skin is EntityID.
    static constexpr int PlayerModelTypeId = EntityTypeIds::PlayerModel;
    static constexpr int DefaultPlayerSkinId = 10001;
    // A computer player wears a random skin (and, separately, a random helmet) when a draw is above this.
    static constexpr float AIRandomLookChance = 0.7f;

    static std::shared_ptr<arena::PlayerEntityData> PlayerEntityData(int playerId, const glm::vec3& position,
                                                                     CampType camp);
    // Skins from the user record for the local player, drawn for computer players; the name from
    // GameEntry::PlayerNames. Logs "角色配置表数据 编号 '{0}' 不存在" for a missing DRPlayer row.
    static std::shared_ptr<arena::PlayerEntityData> PlayerEntityData(int playerId);
    // A replacement behaviour profile for a computer player: type id, camp, player type and behaviour columns only.
    static std::shared_ptr<arena::PlayerEntityData> RefreshPlayerData(int playerId, CampType camp);

    // The DRDinoBuildId row useId names, at position level of its Level array, the DRDino row. A level outside the
    // array raises platform::DataRowArrayError; a missing row logs "角色配置表数据 编号 '{0}' 不存在" with useId.
    static std::shared_ptr<arena::DinoEntityData> DinoEntityData(int useId, int level, DinoBuildComponent* comp);
    static std::shared_ptr<arena::DinoEntityData> DinoEntityData(int useId, const glm::vec3& position, int level,
                                                                 DinoBuildComponent* comp);
    static std::shared_ptr<arena::CrossbowEntityData> CrossbowEntityData(int useId, const glm::vec3& pos,
                                                                         CannonBuildComponent* comp);
    // rotation in Euler degrees.
    static std::shared_ptr<arena::ArcherEntityData> ArcherEntityData(int id, const glm::vec3& position,
                                                                     const glm::vec3& rotation,
                                                                     LogicRef<DinoEntity> owner);
    static std::shared_ptr<arena::BulletEntityData> BulletEntityData(int id, const glm::vec3& pos,
                                                                     LogicRef<Entity> entity, int power, CampType camp,
                                                                     const glm::vec3& offset, bool forace,
                                                                     LogicRef<IDamage> damage);
    // rot in Euler degrees.
    static std::shared_ptr<arena::EnemyEntityData> EnemyEntityData(int id, const glm::vec3& pos, const glm::vec3& rot);
    static std::shared_ptr<arena::PropEntityData> PropEntityData(int id, const glm::vec3& pos);
    // The buff of prop id on the player entity targetId; its entity type is the prop's EntityID + 1.
    static std::shared_ptr<arena::BuffEntityData> BuffEntityData(int id, int targetId);
};

}  // namespace arena
