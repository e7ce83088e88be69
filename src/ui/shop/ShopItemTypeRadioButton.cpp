/*
 * Switches a shop tab between its two looks. Awake looks up both child nodes, and the selection
 * callbacks run the base handler first, then have ShowSelected turn one node on and the other off.
 * A node the layout lacks stays null and is skipped.
 */
#include "ui/shop/ShopItemTypeRadioButton.h"

#include "platform/scene/GameObject.h"
#include "ui/frontend/FormChildren.h"

namespace arena {

void ShopItemTypeRadioButton::Awake() {
    KivRadioButtonItem::Awake();
    if (platform::Transform* off = FormChildren::Node(GetTransform(), "unSelect")) {
        unSelect = &off->GetGameObject();
    }
    if (platform::Transform* on = FormChildren::Node(GetTransform(), "selected")) {
        selected = &on->GetGameObject();
    }
}

void ShopItemTypeRadioButton::OnSelected(const std::any& userData) {
    KivRadioButtonItem::OnSelected(userData);
    ShowSelected(true);
}

void ShopItemTypeRadioButton::OnUnSelected() {
    KivRadioButtonItem::OnUnSelected();
    ShowSelected(false);
}

void ShopItemTypeRadioButton::ShowSelected(bool on) {
    if (unSelect != nullptr) {
        unSelect->SetActive(!on);
    }
    if (selected != nullptr) {
        selected->SetActive(on);
    }
}

}  // namespace arena
