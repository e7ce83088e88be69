#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <utility>

#include "entity/EntityData.h"
#include "entity/LogicRef.h"
#include "types/CampType.h"

namespace arena {

class Entity;
class IDamage;

// A bullet flying at a target entity. Damage is the IDamage side that forced damage goes to.
class BulletEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    LogicRef<Entity> TargetEntity;
    arena::CampType CampType{};
    glm::vec3 TargetPosOffset{0.0f};
    bool IsMove = true;
    float MoveInterval = 0.0f;  // flight time [Units: s]
    bool IsDamageRange = false;
    int Power = 0;
    bool ForeceDamage = false;
    LogicRef<IDamage> Damage;

private:
    std::string m_Name;
};

}  // namespace arena
