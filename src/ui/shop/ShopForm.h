#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/entity/EntityManager.h"
#include "platform/scene/CallbackList.h"
#include "types/GameTypes.h"
#include "ui/frontend/UGuiForm.h"
#include "ui/shop/Shop.h"

namespace platform {
class ComponentFields;
class GameObject;
class RecyclingList;
class Text;
class Transform;
struct UILayoutAsset;
}  // namespace platform

namespace arena {

class CommonButton;
class KivRadioButtonGroup;
class ShopBackgroundEntity;
class ShopItemCellView;
class UIPlayerEntity;

// The shop: skins unlocked by a passed level and one video, helmets drawn at random for a growing price in gold,
// bricks unlocked by counted videos, and whatever is owned worn by a tap. The player model turns on a stand that
// shows the worn bricks. Everything it changes lives in the user record; it keeps nothing between openings.
class ShopForm : public UGuiForm {
public:
    static constexpr int ButtonSoundId = 1001;
    static constexpr float CellViewSize = 700.0f;        // [Units: reference pixels] one page of the list
    static constexpr float PageJumpTime = 0.1f;          // [Units: s]
    static constexpr float PageSnapSpeed = 12.0f;        // [Units: 1/s] how fast a released list settles on a page
    static constexpr float SkinRootTurnTime = 8.0f;      // [Units: s] one turn of the model's root
    static constexpr int DrawSteps = 6;                  // per phase of the random helmet draw
    static constexpr float DrawStepTime = 0.2f;          // [Units: s]
    static constexpr int VideoGold = 100;                // gold a watched video on the helmet tab brings
    static constexpr int VideoCoins = 100;               // coins that fly to the gold counter; the first carries it
    static constexpr float VideoGoldRefreshTime = 1.5f;  // [Units: s] the buttons follow the gold once it is in
    static constexpr std::uint32_t UICameraMask = 32;    // layer 5 only

    const std::vector<ItemType> itemTypes{ItemType::PlayerSkin, ItemType::Helmet, ItemType::Bricks};
    int countInSection = 6;

    bool ReadFields(platform::ComponentFields& fields) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The page list's data source.
    int GetNumberOfCells() const { return static_cast<int>(currentData.size()); }
    float GetCellViewSize(int) const { return CellViewSize; }
    void GetCellView(platform::GameObject& cell, int dataIndex);

    void OnShopItemClickAtRow(int cellIndex, int rowIndex);
    void ShowModel(ShopItem& item);
    void ShowPlayer();
    void OnUnlockHelmetButtonClick();
    void OnGoldNotEnoughButtonClick();
    void OnVideoButtonClick();
    void OnCloseClick();
    int GetHelmetPrice() const;
    void RefreshButtonGroup();

    // What the form shows now, for the shop's callers and checks.
    int CurrentTab() const { return m_CurrentTab; }
    int CurrentPage() const;
    const std::vector<Shop::Section>& CurrentPages() const { return currentData; }
    UIPlayerEntity* Model() const { return uiPlayer; }
    ShopBackgroundEntity* Background() const { return shopBackground; }
    bool Drawing() const { return m_Drawing; }
    int SelectedSkinId() const { return selectedSkinId; }
    int SelectedHelmetId() const { return selectedHelmetId; }
    int SelectedBricksId() const { return selectedBricksId; }
    // Pages through the list, as a swipe would.
    void ShowPage(int page);

private:
    void FindParts();
    platform::GameObject& MakeCell(platform::Transform& content);
    void OnTabChanged(int index);
    void ReloadSelectedIds();
    int WornId(ItemType type) const;
    void RefreshTabItems();
    void RefreshVisiblePages();
    ShopItemCellView* PageView(int page) const;
    ShopItem* ItemAt(int page, int slot);
    void OnBricksClick(ShopItem& item);
    void OnSkinClick(ShopItem& item);
    void UnlockDrawnHelmet(ShopItem& item);
    void StartHelmetDraw(std::vector<int> candidates, int page);
    void ShowAttention(const std::string& content);
    void ShowBackground();
    void OnEntityShown(const platform::ShowEntitySuccessArgs& e);
    void PointCamera();
    void SnapToPage(float elapseSeconds);

    std::string m_CellTemplate = "ShopItemCellView";
    std::shared_ptr<const platform::UILayoutAsset> m_CellLayout;

    KivRadioButtonGroup* itemTypeRadioButtonGroup = nullptr;
    platform::RecyclingList* scroller = nullptr;
    CommonButton* closeBtn = nullptr;
    std::map<ItemType, std::vector<Shop::Section>> dataSource;
    std::vector<Shop::Section> currentData;
    bool hasJumpToSelectedPageWhileOpen = false;
    platform::Transform* uiPlayerPoint = nullptr;
    platform::Transform* playerParent = nullptr;
    platform::Transform* playerSkinRoot = nullptr;
    UIPlayerEntity* uiPlayer = nullptr;
    ShopBackgroundEntity* shopBackground = nullptr;
    int selectedSkinId = 0;
    int selectedHelmetId = 0;
    int selectedBricksId = 0;
    platform::GameObject* _buttonGroup = nullptr;
    CommonButton* _unlockButton = nullptr;
    CommonButton* _goldNotEnoughButton = nullptr;
    CommonButton* _videoButton = nullptr;
    std::vector<platform::Text*> m_PriceLabels;
    platform::GameObject* _cover = nullptr;
    platform::GameObject* m_TabHint = nullptr;  // in the helmet buttons' place on the other tabs
    platform::Transform* m_GoldNode = nullptr;
    CommonButton* m_PrevPage = nullptr;
    CommonButton* m_NextPage = nullptr;

    int m_CurrentTab = -1;
    float m_SkinRootTurn = 0.0f;  // [Units: degrees]
    bool m_Drawing = false;
    // Counts openings, so a video that ends after the shop has closed changes nothing on screen.
    int m_Opening = 0;
    bool m_Open = false;
    // The model asked for last; an older one that finishes loading after it is hidden at once.
    int m_PendingModelId = 0;
    platform::CallbackList<const platform::ShowEntitySuccessArgs&>::HandlerId m_ShownHandler = 0;
};

}  // namespace arena
