/*
 * Keeps a list of items and the index of the selected one. A selection passes the range, lock,
 * repeat and veto checks, then is stored, shown on the items and announced last, so listeners
 * already see the new state.
 */
#include "ui/frontend/KivRadioButtonGroup.h"

#include "platform/scene/ComponentFields.h"
#include "ui/frontend/KivRadioButtonItem.h"

namespace arena {

void KivRadioButtonGroup::AddItem(KivRadioButtonItem& item) {
    item.Group = this;
    // The index is the position in Items, which SelectIndex checks against the list's size.
    item.index = static_cast<int>(Items.size());
    Items.push_back(&item);
}

void KivRadioButtonGroup::SelectIndex(int index, const std::any& userData) {
    if (index < 0 || index >= static_cast<int>(Items.size()) || Lock) {
        return;
    }
    if (index == SelectedIndex && !CanRepeatToggle) {
        return;
    }
    if (BeforeItemSelected && !BeforeItemSelected(index)) {
        return;
    }
    SelectedIndex = index;
    Reload(userData);
    OnSelectedItemChanged.Invoke(index);
}

void KivRadioButtonGroup::Reload(const std::any& userData) {
    for (KivRadioButtonItem* item : Items) {
        if (item->index == SelectedIndex) {
            item->OnSelected(userData);
        } else if (item->State != KivRadioButtonItem::UnSelected) {
            // A fresh item's State is 0, so the first reload calls this too.
            item->OnUnSelected();
        }
    }
}

bool KivRadioButtonGroup::ReadFields(platform::ComponentFields& fields) {
    fields.Read("canRepeatToggle", CanRepeatToggle);
    return fields.Errors().empty();
}

}  // namespace arena
