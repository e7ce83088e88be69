/*
 * Draws one shop slot and reports taps on it. Awake finds the child nodes by name and hooks up the
 * button, so it has to run before SetData, which uses canvasGroup without a null test. SetData
 * stores the item, shows or hides the whole slot and leaves the lock parts to ShowLock; the click
 * listener later reads the same stored item. Child nodes the layout lacks stay null and are
 * skipped.
 */
#include "ui/shop/ShopItemRowCellView.h"

#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/UIExtension.h"

namespace arena {

namespace {

platform::GameObject* ObjectOf(platform::Transform& root, const char* name) {
    platform::Transform* child = FormChildren::Node(root, name);
    return child != nullptr ? &child->GetGameObject() : nullptr;
}

void Show(platform::GameObject* object, bool on) {
    if (object != nullptr) {
        object->SetActive(on);
    }
}

}  // namespace

void ShopItemRowCellView::Awake() {
    platform::Transform& root = GetTransform();
    SkinIcon = FormChildren::Get<platform::Image>(root, "icon");
    Select = ObjectOf(root, "select");
    mask = ObjectOf(root, "mask");
    bottomNode = ObjectOf(root, "bottom");
    levelLabel = FormChildren::Get<platform::Text>(root, "levelLabel");
    videoNode = ObjectOf(root, "video");
    videoProgress = FormChildren::Get<platform::Text>(root, "videoProgress");
    canvasGroup = GetGameObject().GetComponent<platform::CanvasGroup>();
    if (canvasGroup == nullptr) {
        canvasGroup = &GetGameObject().AddComponent<platform::CanvasGroup>();
    }
    CommonButton* button = GetGameObject().GetComponent<CommonButton>();
    if (button == nullptr) {
        button = &GetGameObject().AddComponent<CommonButton>();
    }
    // Added once here; it reads data, ClickEvent and RowIndex at the moment of the tap, so filling
    // the slot again needs no new listener. An empty slot ignores the tap.
    button->AddClickListen([this] {
        if (data && ClickEvent) {
            ClickEvent(RowIndex);
        }
    });
}

void ShopItemRowCellView::SetData(const std::optional<ShopItem>& item) {
    data = item;
    if (!item) {
        ItemId = 0;
        // Hidden through the canvas group, with the object left active; the child nodes keep the
        // state of the item shown before.
        canvasGroup->Alpha = 0.0f;
        canvasGroup->Interactable = false;
        canvasGroup->BlocksRaycasts = false;
        return;
    }
    canvasGroup->Alpha = 1.0f;
    canvasGroup->Interactable = true;
    canvasGroup->BlocksRaycasts = true;
    ItemId = item->EntityId;
    if (SkinIcon != nullptr) {
        UIExtension::SetNomalSpriteWithNative(UIExtension::GetShopSpriteAsset(item->TextureName),
                                              SkinIcon->GetGameObject(), true);
    }
    ShowLock(*item);
    Show(Select, item->Selected);
}

// A slot is filled again and again with different items, so each branch sets mask, picture and
// bottom node anew; one left out would keep the look of the previous item.
void ShopItemRowCellView::ShowLock(const ShopItem& item) {
    auto showIcon = [this](bool on) {
        if (SkinIcon != nullptr) {
            SkinIcon->GetGameObject().SetActive(on);
        }
    };
    auto setProgress = [this](int done, int needed) {
        if (videoProgress != nullptr) {
            videoProgress->SetText(platform::Format("{0}/{1}", done, needed));
        }
    };
    if (item.Owned()) {
        Show(mask, false);
        Show(bottomNode, false);
        showIcon(true);
        return;
    }
    // Start from fully covered; the cases below lift the cover where the picture may be seen.
    Show(mask, true);
    showIcon(false);
    const bool hasLevelLabel = levelLabel != nullptr;
    switch (item.UnlockType) {
        case UnlockType::LevelUnlock:
            Show(bottomNode, true);
            // Passing the level comes first, the videos second. With level 5 to pass, a player at
            // displayed level 5 still sees the level label; at 6 the picture and the video count
            // take its place.
            if (item.LevelLocked()) {
                Show(videoNode, false);
                if (hasLevelLabel) {
                    levelLabel->GetGameObject().SetActive(true);
                    levelLabel->SetText(platform::Format(GameEntry::Localization->GetRawString("Shop.Level"),
                                                         item.PreUnlockProgressMax));
                }
            } else {
                Show(mask, false);
                showIcon(true);
                Show(videoNode, true);
                setProgress(item.UnlockProgress, item.UnlockProgressMax);
                if (hasLevelLabel) {
                    levelLabel->GetGameObject().SetActive(false);
                }
            }
            break;
        case UnlockType::VideoUnlock:
            showIcon(true);
            Show(mask, false);
            Show(bottomNode, true);
            Show(videoNode, true);
            setProgress(item.UnlockProgress, item.UnlockProgressMax);
            if (hasLevelLabel) {
                levelLabel->GetGameObject().SetActive(false);
            }
            break;
        case UnlockType::GoldUnlock:
        default:
            // The item stays covered with its picture off, which is the state IconHidden looks
            // for.
            Show(bottomNode, false);
            break;
    }
}

// Reads the state ShowLock left on the picture. The data test matters because an emptied slot may
// still have its picture switched off from an earlier item.
bool ShopItemRowCellView::IconHidden() const {
    return data.has_value() && SkinIcon != nullptr && !SkinIcon->GetGameObject().ActiveSelf();
}

void ShopItemRowCellView::SetHighlight(bool on) {
    Show(Select, on);
}

}  // namespace arena
