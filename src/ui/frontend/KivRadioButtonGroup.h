#pragma once

#include <any>
#include <functional>
#include <vector>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace arena {

class KivRadioButtonItem;

// Exactly one selected item among its items (none at first). Selecting the selected item again does nothing
// unless CanRepeatToggle; a locked group ignores every selection; BeforeItemSelected may veto one.
class KivRadioButtonGroup : public platform::Component {
public:
    platform::CallbackList<int> OnSelectedItemChanged;
    std::function<bool(int)> BeforeItemSelected;
    bool CanRepeatToggle = false;
    int SelectedIndex = -1;
    std::vector<KivRadioButtonItem*> Items;
    bool Lock = false;

    void AddItem(KivRadioButtonItem& item);
    void SelectIndex(int index, const std::any& userData = {});
    // Selected item gets OnSelected(userData); the others, unless unselected already, OnUnSelected().
    void Reload(const std::any& userData = {});

    bool ReadFields(platform::ComponentFields& fields) override;
};

}  // namespace arena
