#pragma once

#include <string_view>

#include "entity/Entity.h"

namespace arena {

class HelmetEntityData;

// The helmet of a menu player model; lives on the menu camera's layer while shown.
class HelmetEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "HelmetEntity";
    static constexpr int MenuLayer = 14;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    HelmetEntityData* Data = nullptr;

private:
    void SetLayers(int layer);
};

}  // namespace arena
