#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"

namespace arena {

// A prop lying in the arena.
class PropEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    int PropTypeId = 0;          // DRProp id
    float EmptyKeepTime = 0.0f;  // [Units: s]

private:
    std::string m_Name;
};

}  // namespace arena
