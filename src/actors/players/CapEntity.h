#pragma once

#include <string_view>

#include "entity/Entity.h"

namespace arena {

class CapEntityData;

// A helmet on a player's skin model: copies the model's "Cappoint" every frame.
class CapEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "CapEntity";

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    CapEntityData* Data = nullptr;
};

}  // namespace arena
