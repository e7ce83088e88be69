/*
 * Forwards clicks on its object's button to the group, which answers through the selection
 * handlers; those record the state and the data passed.
 */
#include "ui/frontend/KivRadioButtonItem.h"

#include "platform/scene/GameObject.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/KivRadioButtonGroup.h"

namespace arena {

void KivRadioButtonItem::Awake() {
    auto* button = GetGameObject().GetComponent<CommonButton>();
    if (button == nullptr) {
        button = &GetGameObject().AddComponent<CommonButton>();
    }
    // Takes the place of click listeners set on this button earlier.
    button->AddClickListen([this] { OnClick(); });
}

void KivRadioButtonItem::OnClick() {
    if (Group != nullptr) {
        Group->SelectIndex(index);
    }
}

void KivRadioButtonItem::OnSelected(const std::any& userData) {
    State = Selected;
    DataOnSelected = userData;
}

void KivRadioButtonItem::OnUnSelected() {
    State = UnSelected;
}

}  // namespace arena
