/*
 * Holds the stats an enemy is shown with: EntityDataFactory fills them from a table row, and
 * EntityExtension picks the entity logic from EnemyType.
 */
#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"
#include "types/GameTypes.h"

namespace arena {

// An enemy soldier of a championship wave.
class EnemyEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    int Hp = 0;
    int AttrackPower = 0;
    float AttrackSpeed = 0.0f;
    float AttrackRange = 0.0f;
    float MoveSpeed = 0.0f;
    int WeaponId = 0;
    int BulletId = 0;
    // EntityDataFactory does not fill this one, so its data starts out with 2.
    float AttrackPlayerRange = 2.0f;  // [Units: m]
    arena::EnemyType EnemyType{};

private:
    std::string m_Name;
};

}  // namespace arena
