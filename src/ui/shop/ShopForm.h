#pragma once

#include "ui/frontend/UGuiForm.h"

namespace arena {

class CommonButton;

// The shop, opened from the home: its title, the gold counter and the close button back to the home.
class ShopForm : public UGuiForm {
public:
    static constexpr int ButtonSoundId = 1001;

    void OnInit(const std::any& userData) override;

    void OnCloseClick();

private:
    CommonButton* closeBtn = nullptr;
};

}  // namespace arena
