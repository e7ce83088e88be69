#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "ui/shop/Shop.h"

namespace arena {

class ShopForm;
class ShopItemRowCellView;

// One page of the shop's list: its slots, in child order, show the page's items.
class ShopItemCellView : public platform::Component {
public:
    ShopForm* Delegate = nullptr;
    std::vector<ShopItemRowCellView*> rowCells;
    Shop::Section Data;
    int PageIndex = -1;

    // Each slot takes the page's item at its index (refreshed from the user record) or none.
    void SetData(int pageIndex, const Shop::Section& page);
    // Redraws the slots from Data as it stands.
    void RefreshCellView();

protected:
    void Awake() override;
};

}  // namespace arena
