#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"
#include "types/GameTypes.h"

namespace arena {

// A buff running on a player.
class BuffEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    int TargetId = 0;       // entity id of the buffed player
    float BuffTime = 0.0f;  // [Units: s]
    float CaculateCount = 0.0f;
    arena::BuffType BuffType{};
    bool HideTips = false;

private:
    std::string m_Name;
};

}  // namespace arena
