#pragma once

#include <string_view>

#include "entity/Entity.h"

namespace arena {

class WeaponEntityData;

// A weapon held at a node of a model ("FirePoint"), copied every frame.
class WeaponEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "WeaponEntity";

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    WeaponEntityData* Data = nullptr;
};

}  // namespace arena
