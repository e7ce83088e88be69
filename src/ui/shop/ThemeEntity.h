#pragma once

#include <string_view>

#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"

namespace arena {

class ThemeEntityData;

// The scenery of a theme round the arena. It stands where its data puts it and does nothing else.
class ThemeEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::ThemeEntity;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    ThemeEntityData* Data = nullptr;
};

}  // namespace arena
