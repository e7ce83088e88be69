#include "ui/shop/ShopForm.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/UISound.h"

namespace arena {

void ShopForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform* close = GetTransform().Find("CloseBtn");
    if (close == nullptr) {
        platform::Log::Error("Shop form has no child 'CloseBtn'.");
        return;
    }
    closeBtn = close->GetGameObject().GetComponent<CommonButton>();
    if (closeBtn == nullptr) {
        closeBtn = &close->GetGameObject().AddComponent<CommonButton>();
    }
    closeBtn->AddClickListen([this] { OnCloseClick(); });
}

void ShopForm::OnCloseClick() {
    UISound::Play(ButtonSoundId);
    Close(true);
}

}  // namespace arena
