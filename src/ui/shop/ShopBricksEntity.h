#pragma once

#include <any>
#include <string_view>

#include "entity/Entity.h"

namespace arena {

class ShopBricksEntityData;

// One wooden piece on the shop's background; it pops in from a tenth of its size.
class ShopBricksEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "ShopBricksEntity";
    static constexpr float GrowTime = 0.3f;  // [Units: s]
    static constexpr float StartScale = 0.1f;
    // Drawn by the shop's camera while shown; back on the menu scene's layer when hidden.
    static constexpr int ShownLayer = 14;
    static constexpr int HiddenLayer = 13;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void SetLayers(int layer);

    ShopBricksEntityData* m_Data = nullptr;
};

}  // namespace arena
