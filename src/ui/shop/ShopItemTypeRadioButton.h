#pragma once

#include <any>

#include "ui/frontend/KivRadioButtonItem.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace arena {

// A shop tab: its "selected" look while its kind is shown, "unSelect" otherwise.
class ShopItemTypeRadioButton : public KivRadioButtonItem {
public:
    void OnSelected(const std::any& userData) override;
    void OnUnSelected() override;

    platform::GameObject* unSelect = nullptr;
    platform::GameObject* selected = nullptr;

protected:
    void Awake() override;

private:
    void ShowSelected(bool on);
};

}  // namespace arena
