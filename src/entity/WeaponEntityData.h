#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// A weapon held at a target node.
class WeaponEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    platform::Transform* Target = nullptr;

private:
    std::string m_Name;
};

}  // namespace arena
