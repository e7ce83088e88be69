/*
 * Forwards the game's mask calls to the mask component of the moment. Init creates that component
 * if there is none; the other calls never create one.
 */
#include "app/launcher/UIMaskService.h"

#include "ui/frontend/UIMaskComponent.h"

namespace arena {

void UIMaskService::Init() {
    // An existing mask is reused, so a second Init adds no second layout but does initialise the
    // mask again.
    UIMaskComponent* mask = UIMaskComponent::Instance();
    if (mask == nullptr) {
        mask = UIMaskComponent::Create(m_UI);
    }
    if (mask != nullptr) {
        mask->Init();
    }
}

void UIMaskService::MaskFadeIn(std::function<void()> onClosed) {
    if (UIMaskComponent* mask = UIMaskComponent::Instance()) {
        mask->MaskFadeIn(std::move(onClosed));
    } else if (onClosed) {
        // With no mask to fade, the callback runs before this call returns, so a caller that
        // continues from it is not left waiting.
        onClosed();
    }
}

void UIMaskService::MaskFadeOut(std::function<void()> onOpened, bool waitForScene) {
    if (UIMaskComponent* mask = UIMaskComponent::Instance()) {
        mask->MaskFadeOut(std::move(onOpened), waitForScene);
    } else if (onOpened) {
        onOpened();
    }
}

void UIMaskService::HideMask() {
    if (UIMaskComponent* mask = UIMaskComponent::Instance()) {
        mask->HideMask();
    }
}

}  // namespace arena
