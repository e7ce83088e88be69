/*
 * Runs the shop screen: pages of skins, helmets and bricks beside a turning model, unlocked by
 * gold, video or level. OnInit finds and wires the parts; OnOpen loads the items, picks the first
 * tab and requests the model and background, which arrive later in OnEntityShown. A tab change
 * puts its pages in currentData, which the list callbacks, clicks and unlocks read. Unlocks go to
 * the user record first and then to the items and views. m_Open and m_Opening tell a late video
 * result whether its opening is still on screen, and m_Drawing holds off clicks during a helmet
 * draw.
 */
#include "ui/shop/ShopForm.h"

#include <algorithm>
#include <cmath>

#include "actors/players/UIPlayerEntity.h"
#include "ads/ADResultCallbacks.h"
#include "ads/AdComponent.h"
#include "ads/NativeComponent.h"
#include "core/camera/Camerafollow.h"
#include "core/level/LevelReader.h"
#include "core/level/TransformDataManager.h"
#include "data/DRShopHelmetPrice.h"
#include "data/DRShopPlayerDress.h"
#include "entity/AttentionEntityData.h"
#include "entity/CoinUIEntityData.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/EntityTypeIds.h"
#include "entity/ShopBackgroundEntityData.h"
#include "entity/UIPlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StepRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayoutBuilder.h"
#include "platform/ui/UIManager.h"
#include "ui/frontend/CoinUIEntity.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/KivRadioButtonGroup.h"
#include "ui/frontend/UISound.h"
#include "ui/shop/ShopBackgroundEntity.h"
#include "ui/shop/ShopItemCellView.h"
#include "ui/shop/ShopItemRowCellView.h"
#include "ui/shop/ShopItemTypeRadioButton.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// A position in itemTypes, compared with the tab index and not with the item type, so reordering
// itemTypes means changing this number too.
constexpr int kHelmetTab = 1;

// Passes null through, so a node missing from the layout becomes a null member that later code
// tests for.
platform::GameObject* ObjectOf(platform::Transform* transform) {
    return transform != nullptr ? &transform->GetGameObject() : nullptr;
}

}  // namespace

// Succeeds only while fields holds no errors. OnOpen later passes countInSection on when it has
// the items grouped into pages.
bool ShopForm::ReadFields(platform::ComponentFields& fields) {
    fields.Read("cellTemplate", m_CellTemplate);
    fields.Read("countInSection", countInSection);
    return fields.Errors().empty();
}

// FindParts has to run first, because the hookups below test the pointers it sets. A missing part
// stays null and is left unwired, and the rest of the form still works.
void ShopForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    FindParts();
    std::vector<std::string> errors;
    // Loaded once and used for each page MakeCell builds. If it fails, the null pointer makes
    // MakeCell fall back to an empty page.
    m_CellLayout = GameEntry::UI->Loader().LoadUILayout(m_CellTemplate, &errors);
    if (m_CellLayout == nullptr) {
        platform::Log::Error("Shop form's page template '{0}' did not load: {1}", m_CellTemplate,
                             errors.empty() ? std::string("no such layout") : errors.front());
    }
    if (scroller != nullptr) {
        // The list drives the form through these three: Factory makes a cell object, Provider
        // fills it for a data index, and SizeProvider gives its length. They capture this, so the
        // list must not call them once the form is gone.
        scroller->Factory = [this](platform::Transform& content) -> platform::GameObject& { return MakeCell(content); };
        scroller->Provider = [this](platform::GameObject& cell, int index) { GetCellView(cell, index); };
        scroller->SizeProvider = [this](int index) { return GetCellViewSize(index); };
    }
    if (itemTypeRadioButtonGroup != nullptr) {
        // OnOpen relies on its SelectIndex(0) reaching this handler to fill the first tab; without
        // a group it calls OnTabChanged(0) itself.
        itemTypeRadioButtonGroup->OnSelectedItemChanged.Add([this](int index) { OnTabChanged(index); });
    }
    if (closeBtn != nullptr) {
        closeBtn->AddClickListen([this] { OnCloseClick(); });
    }
    if (_unlockButton != nullptr) {
        _unlockButton->AddClickListen([this] { OnUnlockHelmetButtonClick(); });
    }
    if (_goldNotEnoughButton != nullptr) {
        _goldNotEnoughButton->AddClickListen([this] { OnGoldNotEnoughButtonClick(); });
    }
    if (_videoButton != nullptr) {
        _videoButton->AddClickListen([this] { OnVideoButtonClick(); });
    }
    if (m_PrevPage != nullptr) {
        m_PrevPage->AddClickListen([this] {
            UISound::Play(ButtonSoundId);
            // ShowPage clamps the number, so on page 0 the request for -1 stays at 0, and the next
            // button stops at the last page in the same way.
            ShowPage(CurrentPage() - 1);
        });
    }
    if (m_NextPage != nullptr) {
        m_NextPage->AddClickListen([this] {
            UISound::Play(ButtonSoundId);
            ShowPage(CurrentPage() + 1);
        });
    }
}

void ShopForm::FindParts() {
    platform::Transform& root = GetTransform();
    closeBtn = FormChildren::Button(root, "CloseBtn");
    uiPlayerPoint = FormChildren::Node(root, "UIPlayerPoint");
    playerParent = FormChildren::Node(root, "ShopModel");
    playerSkinRoot = FormChildren::Node(root, "PlayerSkinRoot");
    _buttonGroup = ObjectOf(FormChildren::Node(root, "ButtonGroup"));
    _unlockButton = FormChildren::Button(root, "UnlockButton");
    _goldNotEnoughButton = FormChildren::Button(root, "GoldNotEnoughButton");
    _videoButton = FormChildren::Button(root, "VideoButton");
    // Each of these buttons has a price label of its own, and RefreshButtonGroup writes the same
    // price to both.
    for (CommonButton* button : {_unlockButton, _goldNotEnoughButton}) {
        if (button != nullptr) {
            if (auto* label = FormChildren::Get<platform::Text>(button->GetTransform(), "PriceLabel")) {
                m_PriceLabels.push_back(label);
            }
        }
    }
    _cover = ObjectOf(FormChildren::Node(root, "Cover"));
    m_TabHint = ObjectOf(FormChildren::Node(root, "TabHint"));
    m_GoldNode = FormChildren::Node(root, "GoldNode");
    m_PrevPage = FormChildren::Button(root, "PrevPage");
    m_NextPage = FormChildren::Button(root, "NextPage");

    const auto groups = root.GetGameObject().GetComponentsInChildren<KivRadioButtonGroup>(true);
    itemTypeRadioButtonGroup = groups.empty() ? nullptr : groups.front();
    if (itemTypeRadioButtonGroup == nullptr) {
        platform::Log::Error("Shop form has no tab group.");
    } else {
        // Tabs join in the order the search returns them, while OnTabChanged reads the selected
        // index as a position in itemTypes, so the two orders have to agree. A differing count is
        // only logged, and an index beyond itemTypes is ignored there.
        for (ShopItemTypeRadioButton* tab :
             itemTypeRadioButtonGroup->GetGameObject().GetComponentsInChildren<ShopItemTypeRadioButton>(true)) {
            itemTypeRadioButtonGroup->AddItem(*tab);
        }
        if (itemTypeRadioButtonGroup->Items.size() != itemTypes.size()) {
            platform::Log::Error("Shop form has {0} tabs for {1} item kinds.", itemTypeRadioButtonGroup->Items.size(),
                                 itemTypes.size());
        }
    }
    const auto lists = root.GetGameObject().GetComponentsInChildren<platform::RecyclingList>(true);
    scroller = lists.empty() ? nullptr : lists.front();
    if (scroller == nullptr) {
        platform::Log::Error("Shop form has no page list.");
    }
}

// Builds one page under content. It has to return an object even on failure, because Factory hands
// back a reference; the fallback has a RectTransform but no ShopItemCellView.
platform::GameObject& ShopForm::MakeCell(platform::Transform& content) {
    if (m_CellLayout != nullptr) {
        platform::UILayoutBuilder builder(GameEntry::UI->Loader());
        if (platform::GameObject* cell = builder.Build(*m_CellLayout, content)) {
            if (auto* page = cell->GetComponent<ShopItemCellView>()) {
                page->Delegate = this;
            }
            return *cell;
        }
    }
    // An empty page keeps the list's count right; GetCellView skips a page without its view.
    platform::Log::Error("Shop form could not build a page from '{0}'.", m_CellTemplate);
    platform::GameObject& empty = content.GetGameObject().CreateChild("Cell");
    empty.AddComponent<platform::RectTransform>();
    return empty;
}

// Name, delegate and data are all set on each call, so a cell that held another page before shows
// only the new one. The range test protects the lookup in currentData.
void ShopForm::GetCellView(platform::GameObject& cell, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= GetNumberOfCells()) {
        return;
    }
    cell.SetName(platform::Format("Cell {0}", dataIndex));
    if (auto* page = cell.GetComponent<ShopItemCellView>()) {
        page->Delegate = this;
        page->SetData(dataIndex, currentData[static_cast<std::size_t>(dataIndex)]);
    }
}

void ShopForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Numbers the openings for the video callbacks. A video started in opening 3 that ends after
    // the shop was closed and opened again finds 4 here, and so does not treat the screen as its
    // own.
    ++m_Opening;
    m_Open = true;
    m_Drawing = false;
    if (_cover != nullptr) {
        _cover->SetActive(false);
    }
    // Allows one scroll to the worn item per opening; the first valid tab change uses it up.
    hasJumpToSelectedPageWhileOpen = false;
    dataSource = Shop::Instance().GetShopItemSectionGroupByItemType(countInSection, itemTypes);
    // Added before ShowPlayer and ShowBackground make their requests, so an entity that is shown
    // at once is not missed. OnClose removes it by this handle.
    m_ShownHandler = GameEntry::Entity->ShowEntitySuccess.Add(
        [this](const platform::ShowEntitySuccessArgs& e) { OnEntityShown(e); });

    m_CurrentTab = -1;
    if (itemTypeRadioButtonGroup != nullptr) {
        // Going through -1 makes the selection of tab 0 a change of index even if tab 0 was the
        // last one used.
        itemTypeRadioButtonGroup->SelectedIndex = -1;
        itemTypeRadioButtonGroup->SelectIndex(0);
    } else {
        OnTabChanged(0);
    }

    // The model and background requested below take their ids from these members, so they are read
    // from the record first.
    ReloadSelectedIds();
    ShowPlayer();
    ShowBackground();
    m_SkinRootTurn = 0.0f;
    PointCamera();
    RefreshButtonGroup();
}

// These members are a working copy of the record. OnBricksClick may set selectedBricksId for a
// mere look without saving it, and the next tab change or opening brings the saved id back.
void ShopForm::ReloadSelectedIds() {
    const UserComponent& user = *GameEntry::User;
    selectedSkinId = user.GetPlayerUseSkinId();
    selectedHelmetId = user.GetPlayeCaprUseSkinId();
    selectedBricksId = user.Data().FoodsSkinID;
}

// Gives the worn id in the shop's own numbering, ready to compare with an item's EntityId; the
// helmet member itself may hold 0.
int ShopForm::WornId(ItemType type) const {
    switch (type) {
        case ItemType::PlayerSkin:
            return selectedSkinId;
        case ItemType::Helmet:
            // The record keeps "no helmet" as 0; the shop lists it under its own id.
            return selectedHelmetId == 0 ? UserSetting::DefaultHelmetId : selectedHelmetId;
        case ItemType::Bricks:
            return selectedBricksId;
        default:
            return 0;
    }
}

// Fills the form for one tab. An index outside itemTypes, such as the -1 of a cleared selection,
// changes nothing and plays no sound.
void ShopForm::OnTabChanged(int index) {
    if (index < 0 || index >= static_cast<int>(itemTypes.size())) {
        return;
    }
    UISound::Play(ButtonSoundId);
    m_CurrentTab = index;
    if (_buttonGroup != nullptr) {
        _buttonGroup->SetActive(index == kHelmetTab);
    }
    if (m_TabHint != nullptr) {
        m_TabHint->SetActive(index != kHelmetTab);
    }
    // Comes before the list is reloaded, because GetCellView reads the pages from currentData.
    currentData = dataSource[itemTypes[static_cast<std::size_t>(index)]];
    ReloadSelectedIds();
    if (scroller != nullptr) {
        scroller->SetItemCount(GetNumberOfCells());
        scroller->ReloadData();
    }

    // The worn item: the first of the tab's items with the worn id, page by page.
    const int worn = WornId(itemTypes[static_cast<std::size_t>(index)]);
    // Stays 0 when no item has the worn id, so the first page is the one refilled below.
    int wornPage = 0;
    bool found = false;
    for (std::size_t page = 0; page < currentData.size(); ++page) {
        for (std::optional<ShopItem>& slot : currentData[page]) {
            // An empty slot is taken as the end of the page, and slots after it are not looked at.
            if (!slot) {
                break;
            }
            // Written for unworn items too, so a mark from an earlier visit does not stay. If two
            // items share the worn id both are marked, but found keeps the page of the first.
            slot->Selected = slot->EntityId == worn;
            if (slot->Selected && !found) {
                found = true;
                wornPage = static_cast<int>(page);
            }
        }
    }
    // Only the first tab of an opening scrolls to the worn item. The flag is set even when that
    // item is on page 0 and no tween is needed, so later tabs do not jump either.
    if (!hasJumpToSelectedPageWhileOpen) {
        hasJumpToSelectedPageWhileOpen = true;
        if (scroller != nullptr && wornPage > 0) {
            // The list serves as the tween's key here and in ShowPage, SnapToPage and OnClose, so
            // each of them can find or stop this scroll.
            platform::RecyclingList* list = scroller;
            GameEntry::Tween->Kill(list);
            GameEntry::Tween->To<float>(
                list, [list] { return list->ScrollPosition(); },
                [list](const float& value) { list->SetScrollPosition(value); }, list->ItemStart(wornPage),
                PageJumpTime);
        }
    }
    RefreshTabItems();
    // ReloadData ran before the items were marked and refreshed, so a page already built is filled
    // again. If the worn page has no cell yet, PageView gives null and GetCellView fills it with
    // the new state later.
    if (ShopItemCellView* view = PageView(wornPage)) {
        view->SetData(wornPage, currentData[static_cast<std::size_t>(wornPage)]);
    }
}

// Touches the items only; the callers follow it with a refill of the pages so that the change is
// seen.
void ShopForm::RefreshTabItems() {
    for (Shop::Section& page : currentData) {
        for (std::optional<ShopItem>& slot : page) {
            if (slot) {
                slot->Refresh();
            }
        }
    }
}

void ShopForm::RefreshVisiblePages() {
    if (scroller != nullptr) {
        scroller->RefreshActiveItems();
    }
}

// Gives null when there is no list, when the page has no cell object at the moment, or when the
// cell is MakeCell's empty fallback.
ShopItemCellView* ShopForm::PageView(int page) const {
    if (scroller == nullptr) {
        return nullptr;
    }
    platform::GameObject* cell = scroller->GetItem(page);
    return cell != nullptr ? cell->GetComponent<ShopItemCellView>() : nullptr;
}

// Gives a pointer into currentData, or null for a bad page, a bad slot or an empty slot. The
// pointer lasts only until a tab change replaces currentData, so code that waits should keep the
// numbers and ask again.
ShopItem* ShopForm::ItemAt(int page, int slot) {
    if (page < 0 || page >= GetNumberOfCells()) {
        return nullptr;
    }
    Shop::Section& section = currentData[static_cast<std::size_t>(page)];
    if (slot < 0 || slot >= static_cast<int>(section.size()) || !section[static_cast<std::size_t>(slot)]) {
        return nullptr;
    }
    return &*section[static_cast<std::size_t>(slot)];
}

// Rounds the scroll offset to the nearest page: at 1.6 page lengths lround gives 2, at 1.4 it
// gives 1. The clamp covers a list pulled past either end. With no pages the answer is 0, which
// ItemAt then rejects.
int ShopForm::CurrentPage() const {
    if (scroller == nullptr || GetNumberOfCells() == 0) {
        return 0;
    }
    const int page = static_cast<int>(std::lround(scroller->ScrollPosition() / CellViewSize));
    return std::clamp(page, 0, GetNumberOfCells() - 1);
}

// Does nothing during a helmet draw, because the draw lights slots on the page it started on.
void ShopForm::ShowPage(int page) {
    if (scroller == nullptr || GetNumberOfCells() == 0 || m_Drawing) {
        return;
    }
    const int target = std::clamp(page, 0, GetNumberOfCells() - 1);
    // A scroll still under way would go on pulling the list towards its own target after the jump.
    GameEntry::Tween->Kill(scroller);
    scroller->JumpToDataIndex(target);
}

// cellIndex is the page and rowIndex the slot within it. An owned item is put on; for the others
// the unlock type decides: gold items only point to the draw button, video items play a video, and
// level items check the level first.
void ShopForm::OnShopItemClickAtRow(int cellIndex, int rowIndex) {
    if (m_Drawing) {
        return;
    }
    ShopItem* item = ItemAt(cellIndex, rowIndex);
    if (item == nullptr) {
        return;
    }
    // Done before Owned() is asked, so that the choice does not rest on an old state.
    item->Refresh();
    if (item->Owned()) {
        ShowModel(*item);
        return;
    }
    switch (item->UnlockType) {
        case UnlockType::GoldUnlock:
            ShowAttention(GameEntry::Localization->GetRawString("Shop.PressRandomButton"));
            break;
        case UnlockType::VideoUnlock:
            OnBricksClick(*item);
            break;
        case UnlockType::LevelUnlock:
            OnSkinClick(*item);
            break;
        default:
            break;
    }
}

// Starts a video that adds one step towards these bricks. The request is made even when no video
// is ready. Only the id goes into the callback, not the item, because a tab change may replace
// currentData before the video ends.
void ShopForm::OnBricksClick(ShopItem& item) {
    const int id = item.EntityId;
    if (!GameEntry::AD->IsVideoReady()) {
        // A look at the bricks while no video is there to earn them; the request below reports the failure.
        selectedBricksId = id;
        if (shopBackground != nullptr) {
            shopBackground->ChangeSkin(id);
        }
    }
    const int opening = m_Opening;
    // The callback holds this, so the form object must outlive the video. The opening number tells
    // whether the form was closed, not whether it still exists.
    GameEntry::AD->PlayVideo(ADResultCallbacks([this, opening, id](const ADResult& result) {
                                 if (result.Code != 0) {
                                     return;
                                 }
                                 platform::Log::Info("play video to unlock{0}", id);
                                 // The count is the record's, so a video ending after the shop closed still counts.
                                 ShopItem fresh;
                                 bool shown = m_Open && opening == m_Opening;
                                 // The slot on screen is preferred, so that the visible page shows
                                 // the new count. currentData holds one tab only, so after a
                                 // change to another tab nothing matches and a copy from the full
                                 // item list is used instead.
                                 ShopItem* target = nullptr;
                                 if (shown) {
                                     for (Shop::Section& page : currentData) {
                                         for (std::optional<ShopItem>& slot : page) {
                                             if (slot && slot->EntityId == id && slot->ItemType == ItemType::Bricks) {
                                                 target = &*slot;
                                             }
                                         }
                                     }
                                 }
                                 if (target == nullptr) {
                                     for (const ShopItem& any : Shop::Instance().GetAllShopItems()) {
                                         if (any.EntityId == id && any.ItemType == ItemType::Bricks) {
                                             fresh = any;
                                         }
                                     }
                                     target = &fresh;
                                     // With no slot on screen there is nothing to redraw, so the
                                     // callback stops once the record is written.
                                     shown = false;
                                 }
                                 target->Refresh();
                                 // Refresh runs first so that the step is added to current
                                 // progress. At 2 of 3 the call below gets 3 and 3, and its
                                 // answer, not a comparison made here, sets State.
                                 target->UnlockProgress += 1;
                                 const bool owned = GameEntry::User->UnlockBricks(id, target->UnlockProgress,
                                                                                  target->UnlockProgressMax);
                                 target->State = owned ? 1 : 0;
                                 if (!shown) {
                                     return;
                                 }
                                 if (owned) {
                                     selectedBricksId = id;
                                     if (shopBackground != nullptr) {
                                         shopBackground->ChangeSkin(id);
                                     }
                                 }
                                 RefreshVisiblePages();
                             }),
                             "");
}

// Needs the level first and then one finished video. An item still locked by level shows the
// required level and starts no video.
void ShopForm::OnSkinClick(ShopItem& item) {
    if (item.LevelLocked()) {
        ShowAttention(platform::Format(GameEntry::Localization->GetRawString("Shop.AvailableAtLevel"),
                                       item.PreUnlockProgressMax));
        return;
    }
    if (!GameEntry::AD->IsVideoReady()) {
        GameEntry::Native->ShowToast(GameEntry::Localization->GetRawString("Toast.noVideo"), 0);
        return;
    }
    const int opening = m_Opening;
    const int id = item.EntityId;
    const int level = item.PreUnlockProgressMax;
    GameEntry::AD->PlayVideo(
        ADResultCallbacks([this, opening, id, level](const ADResult& result) {
            if (result.Code != 0) {
                return;
            }
            platform::Log::Info("play video to unlock{0}", id);
            // Written before the test of the opening, so a video that ends after the shop closed
            // still unlocks the skin.
            GameEntry::User->PlayerSkinInfoItem({id, UnlockType::LevelUnlock, UnlockStatue::Unlock, level, level});
            // The screen this video belonged to is gone, so the skin is made the worn one in the
            // record and no model or slot is touched.
            if (!m_Open || opening != m_Opening) {
                GameEntry::User->SetPlayerDefaultSkinId(id);
                return;
            }
            for (Shop::Section& page : currentData) {
                for (std::optional<ShopItem>& slot : page) {
                    if (slot && slot->EntityId == id && slot->ItemType == ItemType::PlayerSkin) {
                        slot->State = 1;
                        ShowModel(*slot);
                        return;
                    }
                }
            }
        }),
        "");
}

// Puts an item on: saves it as worn, then updates items, pages and the model or background. It
// does not check ownership; the callers come here only with an item that is owned or has just been
// unlocked.
void ShopForm::ShowModel(ShopItem& item) {
    UserComponent& user = *GameEntry::User;
    switch (item.ItemType) {
        case ItemType::PlayerSkin:
            selectedSkinId = item.EntityId;
            user.SetPlayerDefaultSkinId(item.EntityId);
            break;
        case ItemType::Helmet:
            user.SetPlayerCapUseSkinID(item.EntityId);
            // Read back from the record instead of copied from the item, because the record's
            // number for no helmet differs from the item's id and ShowPlayer tests for that 0.
            selectedHelmetId = user.GetPlayeCaprUseSkinId();
            break;
        case ItemType::Bricks:
            selectedBricksId = item.EntityId;
            user.SetPlayerFoodsSkinID(item.EntityId);
            if (shopBackground != nullptr) {
                shopBackground->ChangeSkin(item.EntityId);
            }
            // Bricks change the background and not the figure, so this case does its own refresh
            // and leaves before ShowPlayer.
            item.Refresh();
            RefreshTabItems();
            RefreshVisiblePages();
            return;
        default:
            return;
    }
    item.Refresh();
    RefreshTabItems();
    RefreshVisiblePages();
    ShowPlayer();
}

// Brings the model in line with the selected ids. When the skin is already the right one only the
// helmet is changed; otherwise the old model is hidden and a new one requested, which reaches
// uiPlayer in OnEntityShown.
void ShopForm::ShowPlayer() {
    if (uiPlayer != nullptr && uiPlayer->Data != nullptr) {
        if (uiPlayer->Data->TypeId() == selectedSkinId) {
            // For 0 the call is made even if the data already says 0, and NoHelmetId is passed in
            // its place.
            if (uiPlayer->Data->HelmetId != selectedHelmetId || selectedHelmetId == 0) {
                uiPlayer->EquipHelmet(selectedHelmetId == 0 ? UIPlayerEntity::NoHelmetId : selectedHelmetId);
            }
            return;
        }
    }
    int rotateY = 0;
    if (uiPlayer != nullptr) {
        if (uiPlayer->Data != nullptr) {
            // Carried over to the next model so that a change of skin keeps the old RotateY;
            // without an old model it is 0.
            rotateY = uiPlayer->Data->RotateY;
        }
        uiPlayer->Hide();
        uiPlayer = nullptr;
    }
    auto data = std::make_shared<UIPlayerEntityData>(EntityExtension::GenerateSerialId(), selectedSkinId);
    data->Parent = playerSkinRoot;
    data->HelmetId = selectedHelmetId;
    data->RotateY = rotateY;
    if (playerParent != nullptr) {
        data->SetPosition(playerParent->Position());
    }
    // Read before data is moved away, and set before the request so that OnEntityShown can
    // compare. If skins A and B are picked quickly, only B's id matches, and A's model is hidden
    // when it arrives late.
    m_PendingModelId = data->Id();
    EntityExtension::ShowUIPlayer(*GameEntry::Entity, std::move(data));
}

void ShopForm::ShowBackground() {
    auto data =
        std::make_shared<ShopBackgroundEntityData>(EntityExtension::GenerateSerialId(), EntityTypeIds::ShopBackground);
    // Sets the bricks for the first showing only; later choices go through ChangeSkin, which is
    // skipped while shopBackground is still null.
    data->BricksId = selectedBricksId;
    if (playerParent != nullptr) {
        data->SetPosition(playerParent->Position());
    }
    // Type id 1000 names the asset "ShopBackground" in the entity table.
    EntityExtension::ShowEntity(*GameEntry::Entity, ShopBackgroundEntity::LogicTypeName, EntityGroups::Default, 0,
                                std::move(data));
}

// The event is not limited to this form's requests, so entities are sorted by their logic type and
// other kinds are ignored.
void ShopForm::OnEntityShown(const platform::ShowEntitySuccessArgs& e) {
    if (auto* background = dynamic_cast<ShopBackgroundEntity*>(&e.Logic)) {
        if (!m_Open) {
            background->HideSelf();
            return;
        }
        // Only one background is kept; an older one is hidden before its pointer is replaced.
        if (shopBackground != nullptr && shopBackground != background) {
            shopBackground->HideSelf();
        }
        shopBackground = background;
    } else if (auto* model = dynamic_cast<UIPlayerEntity*>(&e.Logic)) {
        if (!m_Open || model->Id() != m_PendingModelId) {
            model->Hide();
            return;
        }
        uiPlayer = model;
    }
}

// Aims the follow camera at the model's stand. OnClose turns it back to the home target.
void ShopForm::PointCamera() {
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        rig->SetTarget(playerParent);
        rig->SetViewPort(ViewPort::ShopView);
        // A cut, not a glide across the world to the stand.
        if (playerParent != nullptr) {
            rig->GetTransform().SetPosition(playerParent->Position());
        }
    }
}

int ShopForm::GetHelmetPrice() const {
    const auto* table = GameEntry::DataTable->GetDataTable<DRShopHelmetPrice>();
    if (table == nullptr) {
        return 0;
    }
    // The price row follows the number of draws made: with none made row 1 is used, after four
    // draws row 5. Raising the count therefore changes the price.
    const int step = GameEntry::User->ShopRandomHelmetCount() + 1;
    if (const DRShopHelmetPrice* row = table->GetDataRow(step)) {
        return row->Price();
    }
    // Past the last step the price stays that of the last one.
    const std::vector<const DRShopHelmetPrice*> rows = table->GetAllDataRows();
    return rows.empty() ? 0 : rows.back()->Price();
}

// Shows exactly one of the two buttons. Gold equal to the price is enough: with 500 gold and a
// price of 500 the unlock button appears. Call it after a change of gold or of the draw count, as
// the buttons do not follow by themselves.
void ShopForm::RefreshButtonGroup() {
    const int price = GetHelmetPrice();
    for (platform::Text* label : m_PriceLabels) {
        label->SetText(std::to_string(price));
    }
    const bool poor = GameEntry::User->GoldCount() < price;
    FormChildren::SetActive(_goldNotEnoughButton, poor);
    FormChildren::SetActive(_unlockButton, !poor);
}

void ShopForm::OnGoldNotEnoughButtonClick() {
    UISound::Play(ButtonSoundId);
    ShowAttention(GameEntry::Localization->GetRawString("Shop.CoinNotEnough"));
}

// Draws a random helmet from the page in view. Gold is taken only after two tests: the table still
// has a helmet that is not owned, and this page has a slot to draw from.
void ShopForm::OnUnlockHelmetButtonClick() {
    UISound::Play(ButtonSoundId);
    if (m_Drawing) {
        return;
    }
    const auto* dress = GameEntry::DataTable->GetDataTable<DRShopPlayerDress>();
    const std::vector<ItemSetting>& owned = GameEntry::User->Data().HelmetList;
    // Helmets of the Default kind need no entry in the record and count as owned. Without the
    // table this stays true, and the method ends without a charge.
    bool allOwned = true;
    if (dress != nullptr) {
        for (const DRShopPlayerDress* row : dress->GetAllDataRows()) {
            const bool has = std::any_of(owned.begin(), owned.end(), [row](const ItemSetting& item) {
                return item.Id == row->Id() && item.UnlockStatue == UnlockStatue::Unlock;
            });
            allOwned = allOwned && (has || row->UnlockType() == static_cast<int>(UnlockType::Default));
        }
    }
    if (allOwned) {
        return;
    }
    const int page = CurrentPage();
    ShopItemCellView* view = PageView(page);
    // The candidates come from the page's views, where a slot with a hidden icon counts as open to
    // the draw. RowIndex is kept because ItemAt turns it back into the item later.
    std::vector<int> candidates;
    if (view != nullptr) {
        for (ShopItemRowCellView* slot : view->rowCells) {
            // Clears the light that an earlier draw may have left on a slot.
            slot->SetHighlight(false);
            if (slot->IconHidden()) {
                candidates.push_back(slot->RowIndex);
            }
        }
    }
    if (candidates.empty()) {
        ShowAttention(GameEntry::Localization->GetRawString("Shop.UnlockInNextPage"));
        return;
    }
    // Taken before the draw count goes up, since that count selects the price row.
    const int price = GetHelmetPrice();
    if (!GameEntry::User->UseGold(price)) {
        // The buttons were out of date; they follow the gold now.
        RefreshButtonGroup();
        ShowAttention(GameEntry::Localization->GetRawString("Shop.CoinNotEnough"));
        return;
    }
    if (_cover != nullptr) {
        _cover->SetActive(true);
    }
    // Gold and count have both changed now, so the buttons are judged again with the next price
    // against what is left.
    GameEntry::User->AddShopRandomHelmetCount();
    RefreshButtonGroup();
    // A single candidate is unlocked at once. The draw could not handle it: each jump leaves out
    // the lit slot, so the second jump would have nothing to choose from.
    if (candidates.size() == 1) {
        ShopItem* item = ItemAt(page, candidates.front());
        if (_cover != nullptr) {
            _cover->SetActive(false);
        }
        if (item != nullptr) {
            UnlockDrawnHelmet(*item);
        }
        return;
    }
    StartHelmetDraw(std::move(candidates), page);
}

// Plays the draw over several frames and unlocks the slot it ends on. The first DrawSteps steps
// jump between candidates and the next DrawSteps blink the last one: were it 8, steps 0 to 7 would
// jump and 8 to 15 blink. It needs at least two candidates.
void ShopForm::StartHelmetDraw(std::vector<int> candidates, int page) {
    m_Drawing = true;
    struct Draw {
        std::vector<int> Candidates;
        int Page = 0;
        int Highlighted = -1;
        int Step = 0;
        float Waited = 0.0f;
        bool BlinkOn = true;
    };
    // Shared between the step and the highlight helper, which go on running after this method has
    // returned.
    auto draw = std::make_shared<Draw>();
    draw->Candidates = std::move(candidates);
    draw->Page = page;
    auto highlight = [this, draw](int slot, bool on) {
        // The view is looked up at each change instead of being kept, because the page may have no
        // cell object at that moment.
        if (ShopItemCellView* view = PageView(draw->Page)) {
            for (ShopItemRowCellView* cell : view->rowCells) {
                if (cell->RowIndex == slot) {
                    cell->SetHighlight(on);
                }
            }
        }
    };
    Steps().StartStep([this, draw, highlight](float elapseSeconds) {
        draw->Waited += elapseSeconds;
        // Time left over is carried on, so a slow frame takes several steps. With a step time of
        // 0.1 s, a frame of 0.25 s takes two and keeps 0.05 s.
        while (draw->Waited >= DrawStepTime && draw->Step < 2 * DrawSteps) {
            draw->Waited -= DrawStepTime;
            if (draw->Step < DrawSteps) {
                std::vector<int> others;
                for (int slot : draw->Candidates) {
                    // Leaving out the lit slot makes the light move at each jump. Before the first
                    // jump Highlighted is -1, so all candidates are open.
                    if (slot != draw->Highlighted) {
                        others.push_back(slot);
                    }
                }
                // The last of these choices is the result, as the blinking does not change
                // Highlighted. Range must leave out its upper end, because others.size() is not a
                // valid index.
                const int next = others[static_cast<std::size_t>(
                    platform::Random::Cosmetic().Range(0, static_cast<int>(others.size())))];
                if (draw->Highlighted >= 0) {
                    highlight(draw->Highlighted, false);
                }
                draw->Highlighted = next;
                highlight(next, true);
            } else {
                // The slot is lit when the blinking starts and BlinkOn is true, so the first blink
                // turns it off.
                draw->BlinkOn = !draw->BlinkOn;
                highlight(draw->Highlighted, draw->BlinkOn);
            }
            ++draw->Step;
        }
        if (draw->Step < 2 * DrawSteps) {
            // False asks for another call on a later frame; the true at the end finishes the step.
            return false;
        }
        m_Drawing = false;
        // The item is looked up only now from page and slot, so no pointer into currentData is
        // held from frame to frame.
        ShopItem* item = ItemAt(draw->Page, draw->Highlighted);
        if (_cover != nullptr) {
            _cover->SetActive(false);
        }
        if (item != nullptr) {
            UnlockDrawnHelmet(*item);
        }
        return true;
    });
}

// The record is written before ShowModel refreshes the items and saves the helmet as worn.
// Selected is cleared on all slots first, so the helmet worn until now does not keep its mark.
void ShopForm::UnlockDrawnHelmet(ShopItem& item) {
    GameEntry::User->UnlockHelmet(item.EntityId);
    item.State = 1;
    for (Shop::Section& section : currentData) {
        for (std::optional<ShopItem>& slot : section) {
            if (slot) {
                slot->Selected = false;
            }
        }
    }
    ShowModel(item);
}

// Pays VideoGold for a finished video. If the same opening is still on screen the amount goes out
// with flying coins, otherwise it is added to the record directly.
void ShopForm::OnVideoButtonClick() {
    UISound::Play(ButtonSoundId);
    if (!GameEntry::AD->IsVideoReady()) {
        GameEntry::Native->ShowToast(GameEntry::Localization->GetRawString("Toast.noVideo"), 0);
        return;
    }
    const int opening = m_Opening;
    GameEntry::AD->PlayVideo(ADResultCallbacks([this, opening](const ADResult& result) {
                                 if (result.Code != 0) {
                                     return;
                                 }
                                 if (!m_Open || opening != m_Opening) {
                                     // Nothing to fly over; the gold is still earned.
                                     GameEntry::User->AddGold(VideoGold);
                                     return;
                                 }
                                 platform::Transform& from = GetTransform();
                                 // Without a gold node in the layout the coins end at the form's
                                 // own position.
                                 const glm::vec3 end = m_GoldNode != nullptr
                                                           ? CoinUIEntity::UIWorldPosition(*m_GoldNode)
                                                           : CoinUIEntity::UIWorldPosition(from);
                                 for (int i = 0; i < VideoCoins; ++i) {
                                     auto coin = std::make_shared<CoinUIEntityData>(EntityTypeIds::CoinUI);
                                     coin->Parent = &from;
                                     coin->EndPosition = end;
                                     // The first coin carries the whole amount and the others 0,
                                     // so the sum is VideoGold whatever the number of coins.
                                     coin->CoinCount = i == 0 ? VideoGold : 0;
                                     EntityExtension::ShowEntity(*GameEntry::Entity, CoinUIEntity::LogicTypeName,
                                                                 EntityGroups::Default, 0, std::move(coin));
                                 }
                                 // The gold went out with the coins and is not added here, so the
                                 // buttons are judged after a wait and not at once.
                                 auto waited = std::make_shared<float>(0.0f);
                                 Steps().StartStep([this, waited](float elapseSeconds) {
                                     *waited += elapseSeconds;
                                     if (*waited < VideoGoldRefreshTime) {
                                         return false;
                                     }
                                     RefreshButtonGroup();
                                     return true;
                                 });
                             }),
                             "");
}

// The message is an entity of its own, parented to the form, so it is loaded and shown like the
// model and background.
void ShopForm::ShowAttention(const std::string& content) {
    auto data = std::make_shared<AttentionEntityData>(EntityExtension::GenerateSerialId(), EntityTypeIds::Attention);
    data->Title = GameEntry::Localization->GetRawString("Shop.Attention");
    data->Content = content;
    data->Parent = &GetTransform();
    EntityExtension::ShowEntity(*GameEntry::Entity, EntityLogicTypes::AttentionEntity, EntityGroups::Default, 0,
                                std::move(data));
}

void ShopForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (playerSkinRoot != nullptr) {
        // One full turn takes SkinRootTurnTime seconds: at 10 s, a frame of 0.5 s adds 18 degrees.
        // fmod keeps the angle under 360, so it does not grow and lose precision while the shop
        // stays open.
        m_SkinRootTurn = std::fmod(m_SkinRootTurn + 360.0f * elapseSeconds / SkinRootTurnTime, 360.0f);
        playerSkinRoot->SetLocalEulerAngles(glm::vec3(0.0f, m_SkinRootTurn, 0.0f));
    }
    SnapToPage(elapseSeconds);
}

// Draws a resting list to the nearest page a little per frame. It holds back during a drag or a
// tween, which move the list themselves.
void ShopForm::SnapToPage(float elapseSeconds) {
    if (scroller == nullptr || GetNumberOfCells() == 0 || GameEntry::Tween->IsTweening(scroller)) {
        return;
    }
    platform::ScrollRect* rect = scroller->GetScrollRect();
    if (rect == nullptr || rect->IsDragging()) {
        return;
    }
    const float position = scroller->ScrollPosition();
    // A page near the end may start further along than the list can scroll. With a start of 900
    // and a limit of 800 the target becomes 800; otherwise the list would strain towards a place
    // it cannot reach.
    const float target = std::min(scroller->ItemStart(CurrentPage()), rect->MaxScrollOffset().x);
    // Blending covers only a part of the gap each time, so the last half unit is closed in one
    // move, and a list already in place is not written to.
    if (std::abs(target - position) < 0.5f) {
        if (target != position) {
            scroller->SetScrollPosition(target);
        }
        return;
    }
    // At a speed of 10, a frame of 0.02 s closes a fifth of the gap. A frame of 0.2 s would give 2
    // and overshoot, so the share is capped at 1.
    const float blend = std::min(1.0f, PageSnapSpeed * elapseSeconds);
    scroller->SetScrollPosition(position + (target - position) * blend);
}

void ShopForm::OnCloseClick() {
    UISound::Play(ButtonSoundId);
    // The gold is taken before a draw and the helmet recorded only after it, so the close button
    // waits for the end.
    if (m_Drawing) {
        return;
    }
    Close(true);
}

// Undoes what OnOpen set up: the event handler, the camera target, the model and the background.
// m_Open goes false first, so a result that arrives from here on takes the closed path.
void ShopForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Open = false;
    m_Drawing = false;
    // The form can be closed during a shutdown, so the entity and tween managers are tested for
    // null here.
    if (GameEntry::Entity != nullptr) {
        GameEntry::Entity->ShowEntitySuccess.Remove(m_ShownHandler);
    }
    m_ShownHandler = 0;
    if (GameEntry::Tween != nullptr && scroller != nullptr) {
        GameEntry::Tween->Kill(scroller);
    }
    // Back where the home's view is, which the home takes up again as the shop leaves it.
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        if (platform::Transform* home = TransformDataManager::Instance().DefaultTarget) {
            rig->SetTarget(home);
            rig->GetTransform().SetPosition(home->Position());
        }
    }
    if (platform::GameObject* camera = LevelReader::Instance().UICamera) {
        if (auto* lens = camera->GetComponent<platform::Camera>()) {
            // Set to a fixed mask, not to one remembered from before the shop opened.
            lens->CullingMask = UICameraMask;
        }
    }
    // In a shutdown the entities are not hidden from here; the pointers below are dropped in
    // either case, so the next opening does not use an old model or background.
    if (!isShutdown) {
        if (uiPlayer != nullptr) {
            uiPlayer->Hide();
        }
        if (shopBackground != nullptr) {
            shopBackground->HideSelf();
        }
    }
    uiPlayer = nullptr;
    shopBackground = nullptr;
    // A model requested in this opening can then not pass for the pending one in the next.
    m_PendingModelId = 0;
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace arena
