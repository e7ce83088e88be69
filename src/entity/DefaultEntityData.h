#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"

namespace arena {

// Spawn data of entities that need nothing but a name.
class DefaultEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

}  // namespace arena
