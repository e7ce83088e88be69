#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"
#include "entity/LogicRef.h"

namespace arena {

class DinoEntity;

// An archer standing on a dinosaur tower.
class ArcherEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    LogicRef<DinoEntity> Owner;

private:
    std::string m_Name;
};

}  // namespace arena
