/*
 * Adds a marker's name and a LogicRef to the food carrier it belongs to, on top of the id, type
 * and pose from EntityData.
 */
#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"
#include "entity/LogicRef.h"

namespace arena {

class IFoodsCarrier;

// The collect marker of a player.
class CollectEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    LogicRef<IFoodsCarrier> Owner;

private:
    std::string m_Name;
};

}  // namespace arena
