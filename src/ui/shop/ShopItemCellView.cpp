/*
 * Fills one page of the shop list. SetData keeps the page, and RefreshCellView passes each item,
 * brought up to date from the user record, to the slot with the same index; a tap goes back to
 * Delegate as page and row.
 */
#include "ui/shop/ShopItemCellView.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/shop/ShopForm.h"
#include "ui/shop/ShopItemRowCellView.h"

namespace arena {

void ShopItemCellView::Awake() {
    rowCells = GetGameObject().GetComponentsInChildren<ShopItemRowCellView>(true);
}

void ShopItemCellView::SetData(int pageIndex, const Shop::Section& page) {
    PageIndex = pageIndex;
    Data = page;
    RefreshCellView();
}

void ShopItemCellView::RefreshCellView() {
    for (std::size_t k = 0; k < rowCells.size(); ++k) {
        ShopItemRowCellView* slot = rowCells[k];
        // A copy, so Refresh leaves Data untouched. With six slots and four items, slots 4 and 5
        // get nullopt.
        std::optional<ShopItem> item = k < Data.size() ? Data[k] : std::nullopt;
        if (item) {
            item->Refresh();
        }
        slot->RowIndex = static_cast<int>(k);
        slot->ClickEvent = [this](int row) {
            if (Delegate != nullptr) {
                Delegate->OnShopItemClickAtRow(PageIndex, row);
            }
        };
        slot->SetData(item);
    }
}

}  // namespace arena
