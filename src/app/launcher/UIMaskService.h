#pragma once

#include <functional>

#include "core/IUIMask.h"

namespace platform {
class UIManager;
}  // namespace platform

namespace arena {

// GameEntry::UIMask for the game: Init builds the mask layout on top of the UI once and initialises it. The
// component lives in the UI scene, so every call looks it up again; while there is none a fade completes at once.
class UIMaskService final : public IUIMask {
public:
    explicit UIMaskService(platform::UIManager& ui) : m_UI(ui) {}

    void Init() override;
    void MaskFadeIn(std::function<void()> onClosed) override;
    void MaskFadeOut(std::function<void()> onOpened, bool waitForScene) override;
    void HideMask() override;

private:
    platform::UIManager& m_UI;
};

}  // namespace arena
