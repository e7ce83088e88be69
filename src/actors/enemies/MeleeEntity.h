/*
 * Specialises the common enemy soldier by overriding two hooks: the name of the attack trigger and
 * the creation of the state machine.
 */
#pragma once

#include <string_view>

#include "actors/enemies/EnemyEntity.h"
#include "entity/EntityLogicTypes.h"

namespace arena {

// A melee soldier.
class MeleeEntity : public EnemyEntity {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::MeleeEntity;
    static constexpr std::string_view AttrackTrigger = "EnemyAttrack";

    std::string_view AttrackTriggerName() const override { return AttrackTrigger; }

protected:
    void InitFsm() override;
};

}  // namespace arena
