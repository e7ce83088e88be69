/*
 * Specialises the soldier through its trigger name and state machine; showing, movement and damage
 * come from EnemyEntity.
 */
#pragma once

#include <string_view>

#include "actors/enemies/EnemyEntity.h"
#include "entity/EntityLogicTypes.h"

namespace arena {

// An archer soldier.
class ArcherEnemyEntity : public EnemyEntity {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::ArcherEnemyEntity;
    static constexpr std::string_view AttrackTrigger = "ArchAttrack";

    std::string_view AttrackTriggerName() const override { return AttrackTrigger; }

protected:
    // Runs on each show, so the machine is replaced each time.
    void InitFsm() override;
};

}  // namespace arena
