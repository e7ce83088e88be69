#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"
#include "entity/LogicRef.h"

namespace arena {

class FoodsLogic;
class IBuild;
class IFoodsCarrier;
class ILevelGuide;

// One food, free on the ground, carried, or bound to a build site or a tutorial marker.
class FoodEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    IBuild* Build = nullptr;               // the site the food belongs to
    FoodsLogic* Logic = nullptr;           // owned by the food manager
    LogicRef<IFoodsCarrier> PlayerEntity;  // the carrier
    ILevelGuide* GuideNode = nullptr;

private:
    std::string m_Name;
};

}  // namespace arena
