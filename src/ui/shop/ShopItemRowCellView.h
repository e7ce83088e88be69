#pragma once

#include <functional>
#include <optional>

#include "platform/scene/Component.h"
#include "ui/shop/ShopItem.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace arena {

// One slot of a shop page: the item's picture, the worn highlight, the lock cover and what the unlock still
// takes. An empty slot is invisible and takes no touch.
class ShopItemRowCellView : public platform::Component {
public:
    std::function<void(int)> ClickEvent;
    int RowIndex = 0;
    int ItemId = 0;

    platform::Image* SkinIcon = nullptr;
    platform::GameObject* Select = nullptr;
    platform::GameObject* mask = nullptr;
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::GameObject* bottomNode = nullptr;
    platform::Text* levelLabel = nullptr;
    platform::GameObject* videoNode = nullptr;
    platform::Text* videoProgress = nullptr;
    std::optional<ShopItem> data;

    void SetData(const std::optional<ShopItem>& item);
    // Whether the item's picture is hidden: a locked helmet the random unlock may draw.
    bool IconHidden() const;
    void SetHighlight(bool on);

protected:
    void Awake() override;

private:
    void ShowLock(const ShopItem& item);
};

}  // namespace arena
