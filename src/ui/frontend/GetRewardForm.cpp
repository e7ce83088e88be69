/*
 * Presents the reward of a map box and grants it once when the button is pressed. Open queues the
 * form with the box as user data; OnOpen takes the box back out, looks up its row in the reward
 * table and fills the coin label and preview. The press records the box as claimed, then pays
 * either coins or an item, using the id and row that OnOpen stored. OnClose drops the box and
 * tells the form queue that this form is gone.
 */
#include "ui/frontend/GetRewardForm.h"

#include <utility>

#include "data/DRMapRewardBox.h"
#include "data/DRShopPlayerDress.h"
#include "data/DRShopPlayerSkin.h"
#include "data/DRShopPlayerWoodSkin.h"
#include "entity/MapRewardEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/QueuedFormOpener.h"
#include "ui/frontend/UIExtension.h"
#include "user/ItemSetting.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// A table that isn't loaded counts as having no such row.
template <typename Row>
bool HasRow(int id) {
    const auto* table = GameEntry::DataTable->GetDataTable<Row>();
    return table != nullptr && table->HasDataRow(id);
}

platform::Transform* FindPart(platform::Transform& root, const char* name) {
    platform::Transform* part = root.Find(name);
    if (part == nullptr) {
        platform::Log::Error("Get reward form has no child '{0}'.", name);
    }
    return part;
}

}  // namespace

// The box travels as a shared_ptr<MapRewardEntityData>, and OnOpen casts to exactly that type; a
// pointer of another type, even to const, would be taken as no box.
void GetRewardForm::Open(std::shared_ptr<MapRewardEntityData> box) {
    QueuedFormOpener::Instance().Open(UIFormId::GetRewardForm, std::move(box));
}

void GetRewardForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetGameObject().GetTransform();
    if (platform::Transform* preview = FindPart(root, "RewardPreview")) {
        _previewImage = preview->GetGameObject().GetComponent<platform::Image>();
    }
    if (platform::Transform* label = FindPart(root, "CoinLabel")) {
        _coinLabel = label->GetGameObject().GetComponent<platform::Text>();
    }
    _light = FindPart(root, "Light");
    if (platform::Transform* button = FindPart(root, "GetRewardButton")) {
        _getRewardButton = &button->GetGameObject();
        auto* common = _getRewardButton->GetComponent<CommonButton>();
        if (common == nullptr) {
            common = &_getRewardButton->AddComponent<CommonButton>();
        }
        common->AddClickListen([this] { GetRewardButtonClick(); });
    }
}

void GetRewardForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Re-arms the button and forgets the previous box, since the same form object may be opened
    // again.
    m_Granted = false;
    _entityData = nullptr;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so wrong
    // user data ends in the error branch below.
    if (const auto* box = std::any_cast<std::shared_ptr<MapRewardEntityData>>(&userData)) {
        _entityData = *box;
    }
    if (_entityData == nullptr) {
        platform::Log::Error("Get reward form was opened without a reward box.");
        m_RewardId = 0;
        _rewardDataRow = nullptr;
        Close(true);
        return;
    }
    m_RewardId = _entityData->ShopItemId;
    const auto* table = GameEntry::DataTable->GetDataTable<DRMapRewardBox>();
    _rewardDataRow = table != nullptr ? table->GetDataRow(m_RewardId) : nullptr;
    // A missing row counts as zero coins, which hides the label here and sends the press to
    // GrantItem.
    const int coin = _rewardDataRow != nullptr ? _rewardDataRow->Coin() : 0;
    if (_coinLabel != nullptr) {
        const platform::Localization* localization = GameEntry::Localization;
        if (localization->HasRawString("Map.AddCoin")) {
            _coinLabel->SetText(platform::Format(localization->GetRawString("Map.AddCoin"), coin));
        }
        _coinLabel->GetGameObject().SetActive(coin != 0);
    }
    if (_previewImage != nullptr && _rewardDataRow != nullptr) {
        // The native size can only be applied once the sprite is there, so it is set in the load
        // callback.
        UIExtension::LoadSprite(*_previewImage, UIExtension::GetNormalSpriteAsset(_rewardDataRow->PreviewImagePath()),
                                [](platform::Image& image, const platform::SpritePtr&) { image.SetNativeSize(); });
    }
}

void GetRewardForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Advances by a fixed step per call, not by elapsed time, so the turning speed follows the
    // frame rate.
    _lightRotateZ += LightDegreesPerFrame;
    if (_light != nullptr) {
        _light->SetEulerAngles(glm::vec3(0.0f, 0.0f, _lightRotateZ));
    }
}

void GetRewardForm::GetRewardButtonClick() {
    // Once per opening: the button stays pressable while the form fades out.
    if (m_Granted || _entityData == nullptr) {
        return;
    }
    m_Granted = true;
    UserComponent& user = *GameEntry::User;
    user.AddMapReward(m_RewardId);
    user.Save();
    const int coin = _rewardDataRow != nullptr ? _rewardDataRow->Coin() : 0;
    // A box gives coins or an item, never both. A row with 50 coins adds 50 gold and stops there;
    // a row with 0 coins unlocks the item whose id is m_RewardId.
    if (coin > 0) {
        user.AddGold(coin);
    } else {
        GrantItem(m_RewardId);
    }
    Close();
}

// The id alone doesn't say what kind of item it is, so the shop tables are asked in turn and the
// first one with such a row decides. An id found in none of them grants nothing and logs a
// warning.
void GetRewardForm::GrantItem(int id) {
    UserComponent& user = *GameEntry::User;
    if (HasRow<DRShopPlayerSkin>(id)) {
        ItemSetting skin;
        skin.Id = id;
        skin.UnlockType = UnlockType::LevelUnlock;
        skin.UnlockStatue = UnlockStatue::Unlock;
        skin.Cost = 1;
        skin.UnlockProgress = 1;
        user.PlayerSkinInfoItem(skin);
        // A granted skin is also made the player's default; the other two kinds are only unlocked
        // here.
        user.SetPlayerDefaultSkinId(id);
    } else if (HasRow<DRShopPlayerWoodSkin>(id)) {
        user.UnlockBricks(id, 10, 10);
    } else if (HasRow<DRShopPlayerDress>(id)) {
        user.UnlockHelmet(id);
    } else {
        platform::Log::Warning("reward data error.");
    }
}

void GetRewardForm::OnClose(bool isShutdown, const std::any& userData) {
    _entityData = nullptr;
    UGuiForm::OnClose(isShutdown, userData);
    if (!isShutdown) {
        // The queue is told after the base class has finished closing, and not at all during
        // shutdown.
        QueuedFormOpener::Instance().OnFormClosed(UIFormId::GetRewardForm);
    }
}

}  // namespace arena
