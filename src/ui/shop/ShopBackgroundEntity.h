#pragma once

#include <any>
#include <string_view>

#include "entity/Entity.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class ShopBackgroundEntityData;

// The stand of the shop's model: a floor and wall with 18 slots under "Wood" that show the worn bricks.
class ShopBackgroundEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "ShopBackgroundEntity";
    static constexpr int SlotCount = 18;
    // The record's default bricks id; its look is the data manager's default bricks.
    static constexpr int RecordDefaultBricksId = 20002;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // Shows the bricks of that id on every slot; 0 clears them.
    void ChangeSkin(int id);

    platform::Transform* WoodTransform = nullptr;
    int CurrentSkinId = 0;

private:
    void HideChildEntities();
    void ShowSlots(bool show);

    ShopBackgroundEntityData* m_Data = nullptr;
};

}  // namespace arena
