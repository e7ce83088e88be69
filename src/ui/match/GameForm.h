#pragma once

#include "ui/frontend/UGuiForm.h"

namespace arena {

// The screen over a running match. For now it only announces the start (towers raise their bars, the local
// player takes the camera); the timer, rank bar and notices come with its layout's sections.
class GameForm : public UGuiForm {
public:
    void OnOpen(const std::any& userData) override;
};

}  // namespace arena
