/*
 * Turns table rows into the spawn data that entities are shown with. The usual path is a row
 * lookup by id, a new data object made with the row's entity type, then a copy of the columns plus
 * whatever the caller passes in, such as position, camp or owner. Lookups go through the two
 * helpers below, and a failed one ends in a logged error and a null result, so callers must check
 * before they use the data. Nothing is shown here: the finished object is handed to the entity
 * manager elsewhere, for example through EntityExtension.
 */
#include "entity/EntityDataFactory.h"

#include <string_view>

#include "data/DRBullet.h"
#include "data/DRCrossbow.h"
#include "data/DRDino.h"
#include "data/DRDinoBuildId.h"
#include "data/DREnemy.h"
#include "data/DRPlayer.h"
#include "data/DRProp.h"
#include "entity/ArcherEntityData.h"
#include "entity/BuffEntityData.h"
#include "entity/BulletEntityData.h"
#include "entity/CrossbowEntityData.h"
#include "entity/DinoEntityData.h"
#include "entity/EnemyEntityData.h"
#include "entity/IPlayerNames.h"
#include "entity/PlayerEntityData.h"
#include "entity/PropEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/Transform.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// Shared by the player and dino builders. The placeholder takes the id the caller passed in, which
// for a dino is the build id even when the row not found is the DRDino one.
constexpr std::string_view kMissingRoleRow = "角色配置表数据 编号 '{0}' 不存在";

// Gives nullptr for a missing table manager, a missing table and a missing row alike, so builders
// need a single null check. It logs nothing; the caller picks the message.
template <typename T>
const T* FindRow(int id) {
    if (GameEntry::DataTable == nullptr) {
        return nullptr;
    }
    const auto* table = GameEntry::DataTable->GetDataTable<T>();
    return table != nullptr ? table->GetDataRow(id) : nullptr;
}

// The builders below would read through a missing row; they report it instead.
template <typename T>
const T* FindRequiredRow(int id, std::string_view table) {
    const T* row = FindRow<T>(id);
    if (row == nullptr) {
        platform::Log::Error("Can not find data row '{0}' of table '{1}'.", id, std::string(table));
    }
    return row;
}

// Holds the columns that both a full player build and a profile refresh take from the row. Health,
// skin, cap, name, camp and position are left alone, so a column added here also reaches
// RefreshPlayerData.
void CopyBehaviour(const DRPlayer& row, PlayerEntityData& data) {
    data.PlayerType = static_cast<PlayerType>(row.PlayerType());
    data.MoveSpeed = row.MoveSpeed();
    data.IdleTime = row.IdleTime();
    data.AttrackTime = row.AttrackTime();
    data.BeAttractTime = row.BeAttractTime();
    data.FindPropRandom = row.FindPropRandom();
    data.BuildOrCannonRandom = row.BuildOrCannonRandom();
    data.FindEmptyBuildRandom = row.FindEmptyBuildRandom();
    data.FindEmptyBuildCount = row.FindEmptyBuildCount();
    data.UpgradeBuildRandom = row.UpgradeBuildRandom();
    data.UpgradeBuildCount = row.UpgradeBuildCount();
    data.FindEmptyCannonRandom = row.FindEmptyCannonRandom();
    data.FindEmptyCannonCount = row.FindEmptyCannonCount();
    data.UpgradeCannonRandom = row.UpgradeCannonRandom();
    data.UpgradeCannonCount = row.UpgradeCannonCount();
    data.PursuitRandom = row.PursuitRandom();
    data.PursuitTime = row.PursuitTime();
    data.PursuitCoolTime = row.PursuitCoolTime();
    data.FindFoodRange = row.FindFoodRange();
    data.FightRandom = row.FightRandom();
    data.FightCount = row.FightCount();
    data.EscapeRandom = row.EscapeRandom();
    data.EscapeRange = row.EscapeRange();
    data.EscapeTime = row.EscapeTime();
    data.AutoAdd = row.AutoAdd();
    data.RefreshPlayerDataTime = row.RefreshPlayerDataTime();
    data.RefreshPlayerDataID = row.RefreshPlayerDataID();
    data.FindPlayerInterval = row.FindPlayerInterval();
}

// Skins and helmets are looks only (no collider, same animations), so they draw from the cosmetic stream.
bool DrawAIRandomLook() {
    // The constant is a threshold to exceed, not the chance of success: a draw of 0.8 grants a
    // random look, a draw of 0.5 does not. Raising it makes random looks rarer.
    return platform::Random::Cosmetic().NextDouble() > EntityDataFactory::AIRandomLookChance;
}

}  // namespace

// Adds position and camp to the data of the shorter overload, which leaves both unset. A null
// result is passed on without a second message, since the lookup has already logged it.
std::shared_ptr<PlayerEntityData> EntityDataFactory::PlayerEntityData(int playerId, const glm::vec3& position,
                                                                      CampType camp) {
    // Inside a member function this name finds the static method, not the class of the same name.
    // That is why the type itself is written with arena:: wherever an object is made.
    auto data = PlayerEntityData(playerId);
    if (data != nullptr) {
        data->SetPosition(position);
        data->CampType = camp;
    }
    return data;
}

std::shared_ptr<PlayerEntityData> EntityDataFactory::PlayerEntityData(int playerId) {
    const DRPlayer* row = FindRow<DRPlayer>(playerId);
    if (row == nullptr) {
        platform::Log::Error(kMissingRoleRow, playerId);
        return nullptr;
    }
    const auto playerType = static_cast<arena::PlayerType>(row->PlayerType());
    const UserComponent* user = GameEntry::User;
    // These values stay when there is no user component, and for a computer player whose draws
    // fail: the default skin and cap id 0.
    int skin = DefaultPlayerSkinId;
    int cap = 0;
    if (playerType == PlayerType::MyPlayer) {
        if (user != nullptr) {
            skin = user->GetPlayerUseSkinId();
            cap = user->GetPlayeCaprUseSkinId();
        }
    } else {
        // Two separate draws: skin and helmet are independent.
        if (DrawAIRandomLook() && user != nullptr) {
            // The draw stands left of the null check, so it is taken from the cosmetic stream even
            // when there is no user component.
            skin = user->GetAIPlayerRandomSkinID();
        }
        if (DrawAIRandomLook() && user != nullptr) {
            cap = user->GetAIRandomCapSkinId();
        }
    }
    // Every full player build uses the shared body as its entity type and carries the skin
    // separately. The row's own EntityId is used only by RefreshPlayerData.
    auto data = std::make_shared<arena::PlayerEntityData>(PlayerModelTypeId);
    data->EntityID = skin;
    data->CapID = cap;
    CopyBehaviour(*row, *data);
    if (GameEntry::PlayerNames != nullptr) {
        data->SetName(GameEntry::PlayerNames->GetPlayerName(playerType));
    }
    // Set here and not in CopyBehaviour, so a refreshed profile does not bring a new health value
    // with it.
    data->Hp = row->Hp();
    return data;
}

// The result is not complete spawn data: health, name, skin, cap and position are not filled in.
// Use it as a source of behaviour values for a player that already exists.
std::shared_ptr<PlayerEntityData> EntityDataFactory::RefreshPlayerData(int playerId, CampType camp) {
    const DRPlayer* row = FindRow<DRPlayer>(playerId);
    if (row == nullptr) {
        platform::Log::Error(kMissingRoleRow, playerId);
        return nullptr;
    }
    auto data = std::make_shared<arena::PlayerEntityData>(row->EntityId());
    data->CampType = camp;
    CopyBehaviour(*row, *data);
    return data;
}

// Two lookups in a row: useId finds the build row, whose entry for the level is the id of the
// DRDino row with the actual stats. If build row 3 holds 301 at level 1, the stats come from
// DRDino row 301. DinoLevel is not written here and keeps its default of 0.
std::shared_ptr<DinoEntityData> EntityDataFactory::DinoEntityData(int useId, int level, DinoBuildComponent* comp) {
    const DRDinoBuildId* build = FindRow<DRDinoBuildId>(useId);
    if (build == nullptr) {
        platform::Log::Error(kMissingRoleRow, useId);
        return nullptr;
    }
    const DRDino* row = FindRow<DRDino>(build->GetLevelAt(level));
    if (row == nullptr) {
        platform::Log::Error(kMissingRoleRow, useId);
        return nullptr;
    }
    auto data = std::make_shared<arena::DinoEntityData>(row->EntityId());
    data->Comp = comp;
    data->CameraScale = row->CameraScale();
    data->BulletId = row->BulletId();
    data->ArcherId = row->ArcherEntityId();
    data->HP = row->Hp();
    data->Power = row->Power();
    data->AttrackRange = row->AttrackRange();
    data->AttrackSpeed = row->AttrackSpeed();
    data->AttrackCount = static_cast<float>(row->AttrackCount());
    data->ModuleScale = row->ModuleScale();
    data->UpgradeCount = row->UpgradeCount();
    data->ColliderSize = row->ColliderSize();
    return data;
}

std::shared_ptr<DinoEntityData> EntityDataFactory::DinoEntityData(int useId, const glm::vec3& position, int level,
                                                                  DinoBuildComponent* comp) {
    auto data = DinoEntityData(useId, level, comp);
    if (data != nullptr) {
        data->SetPosition(position);
        // Only this overload records the level, so data that must know its level has to be built
        // through it.
        data->DinoLevel = level;
    }
    return data;
}

// The camp is not set, so the crossbow keeps the Public default of its data class. UnlockCount and
// UnlockFill are copied as they stand in the row.
std::shared_ptr<CrossbowEntityData> EntityDataFactory::CrossbowEntityData(int useId, const glm::vec3& pos,
                                                                          CannonBuildComponent* comp) {
    const DRCrossbow* row = FindRequiredRow<DRCrossbow>(useId, "Crossbow");
    if (row == nullptr) {
        return nullptr;
    }
    auto data = std::make_shared<arena::CrossbowEntityData>(row->EntityId());
    data->Comp = comp;
    data->SetPosition(pos);
    data->BulletId = row->BulletId();
    data->Power = row->Power();
    data->AttrackRange = row->AttrackRange();
    data->AttrackSpeed = row->AttrackSpeed();
    data->UnlockCount = row->UnlockCount();
    data->UnlockFill = row->UnlockFill();
    return data;
}

// The one builder without a table lookup: id goes straight to the constructor, so there is no row
// to miss and the result is never null.
std::shared_ptr<ArcherEntityData> EntityDataFactory::ArcherEntityData(int id, const glm::vec3& position,
                                                                      const glm::vec3& rotation,
                                                                      LogicRef<DinoEntity> owner) {
    auto data = std::make_shared<arena::ArcherEntityData>(id);
    data->SetPosition(position);
    // Callers give angles, while EntityData stores a quaternion, so the rotation is converted once
    // here.
    data->SetRotation(platform::Transform::EulerToQuat(rotation));
    data->Owner = owner;
    return data;
}

// Here id is a DRBullet row, not an entity type; the type comes from that row. Power, camp, target
// and offset belong to the single shot and come from the caller, while the movement and range
// settings are the same for every bullet of the row.
std::shared_ptr<BulletEntityData> EntityDataFactory::BulletEntityData(int id, const glm::vec3& pos,
                                                                      LogicRef<Entity> entity, int power, CampType camp,
                                                                      const glm::vec3& offset, bool forace,
                                                                      LogicRef<IDamage> damage) {
    const DRBullet* row = FindRequiredRow<DRBullet>(id, "Bullet");
    if (row == nullptr) {
        return nullptr;
    }
    auto data = std::make_shared<arena::BulletEntityData>(row->EntityId());
    data->SetPosition(pos);
    data->TargetEntity = entity;
    data->Power = power;
    data->CampType = camp;
    data->TargetPosOffset = offset;
    data->ForeceDamage = forace;
    data->Damage = damage;
    data->IsMove = row->IsMove();
    data->MoveInterval = row->MoveInterval();
    data->IsDamageRange = row->IsDamageRange();
    return data;
}

std::shared_ptr<EnemyEntityData> EntityDataFactory::EnemyEntityData(int id, const glm::vec3& pos,
                                                                    const glm::vec3& rot) {
    const DREnemy* row = FindRequiredRow<DREnemy>(id, "Enemy");
    if (row == nullptr) {
        return nullptr;
    }
    auto data = std::make_shared<arena::EnemyEntityData>(row->EntityID());
    data->SetPosition(pos);
    data->SetRotation(platform::Transform::EulerToQuat(rot));
    data->Hp = row->Hp();
    data->AttrackPower = row->AttrackPower();
    data->AttrackRange = row->AttrackRange();
    data->AttrackSpeed = row->AttrackSpeed();
    data->MoveSpeed = row->MoveSpeed();
    data->WeaponId = row->WeaponId();
    data->BulletId = row->BulletId();
    // The cast accepts whatever number the column holds. EntityExtension::ShowEnemy has cases for
    // Arch and Melee only and returns false for other values.
    data->EnemyType = static_cast<arena::EnemyType>(row->EnemyType());
    return data;
}

std::shared_ptr<PropEntityData> EntityDataFactory::PropEntityData(int id, const glm::vec3& pos) {
    const DRProp* row = FindRequiredRow<DRProp>(id, "Prop");
    if (row == nullptr) {
        return nullptr;
    }
    auto data = std::make_shared<arena::PropEntityData>(row->EntityID());
    data->SetPosition(pos);
    // Keeps the DRProp row id beside the entity type, because BuffEntityData looks its row up by
    // this id and not by the entity type.
    data->PropTypeId = id;
    data->EmptyKeepTime = row->EmptyKeepTime();
    return data;
}

std::shared_ptr<BuffEntityData> EntityDataFactory::BuffEntityData(int id, int targetId) {
    const DRProp* row = FindRequiredRow<DRProp>(id, "Prop");
    if (row == nullptr) {
        return nullptr;
    }
    // One column feeds two values: with an EntityID of 40 the buff is shown as entity type 41 and
    // its BuffType is the enum value 40. Renumbering a prop therefore changes its buff's model and
    // its kind together.
    auto data = std::make_shared<arena::BuffEntityData>(row->EntityID() + 1);
    data->BuffTime = row->BuffTime();
    data->CaculateCount = row->CaculateCount();
    data->HideTips = row->HideTips();
    data->BuffType = static_cast<arena::BuffType>(row->EntityID());
    data->TargetId = targetId;
    return data;
}

}  // namespace arena
