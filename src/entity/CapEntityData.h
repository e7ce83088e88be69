#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"
#include "entity/LogicRef.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class PlayerRenderEntity;

// A helmet on a player's skin model.
class CapEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    platform::Transform* Target = nullptr;
    LogicRef<PlayerRenderEntity> Owner;

private:
    std::string m_Name;
};

}  // namespace arena
