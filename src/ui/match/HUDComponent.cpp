/*
 * Builds the in-match HUD once and then drives it: Create makes a root canvas, the joystick and
 * three item groups, and hands the result to BuildServices. Callers get items through the Show
 * methods, which find a group by type, let its manager supply an item and cast that to the
 * interface wanted. RefreshHUD is the recurring step that passes settings on, refreshes the groups
 * inside one shared projection and then arranges the name plates. Hiding a tower bar just marks
 * it; its manager takes it back during a refresh.
 */
#include "ui/match/HUDComponent.h"

#include "ui/match/HUDProjection.h"

#include "actors/builds/BuildServices.h"
#include "actors/players/PlayerServices.h"
#include "core/camera/Camerafollow.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIManager.h"
#include "ui/frontend/UGuiForm.h"
#include "ui/frontend/UIExtension.h"
#include "ui/match/GoldItem.h"
#include "ui/match/HPBarItem.h"
#include "ui/match/HUDItemTemplates.h"
#include "ui/match/MatchJoystick.h"
#include "ui/match/MatchUIComponents.h"
#include "ui/match/PlayerTipsItem.h"

namespace arena {

namespace {

// Below every form (they sort at 0 and up), so menus and the result screens cover the bars.
constexpr int kHudSortingOrder = -10;

platform::RectTransform& StretchedNode(platform::GameObject& parent, const std::string& name) {
    platform::GameObject& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<platform::RectTransform>();
    rect.StretchToParent();
    return rect;
}

}  // namespace

// The order matters: component types are registered first, then each group gets its type and
// template, then its root, and InitGroups comes last because a manager without a root refuses to
// start.
HUDComponent& HUDComponent::Create(platform::UIManager& ui) {
    RegisterMatchUIComponents(ui.Loader().Components());
    platform::GameObject& root = ui.Root().CreateChild("HUD");
    root.AddComponent<platform::RectTransform>().StretchToParent();
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingOrder = kHudSortingOrder;
    // Made before the group roots, so the stick lies below the items in the hierarchy.
    MatchJoystick* joystick = &MatchJoystick::Create(root);

    HUDComponent& hud = root.AddComponent<HUDComponent>();
    hud.m_Joystick = joystick;
    hud.m_HUDGroups[0].m_GroupType = HUDGroupType::Hpbar;
    hud.m_HUDGroups[0].m_Manager.m_HUDItemTemplate = [](platform::Transform& parent) -> HUDItem& {
        return HUDItemTemplates::BuildHPBarItem(parent);
    };
    hud.m_HUDGroups[1].m_GroupType = HUDGroupType::Gold;
    hud.m_HUDGroups[1].m_Manager.m_HUDItemTemplate = [](platform::Transform& parent) -> HUDItem& {
        return HUDItemTemplates::BuildGoldItem(parent);
    };
    hud.m_HUDGroups[2].m_GroupType = HUDGroupType::PlayerTips;
    hud.m_HUDGroups[2].m_Manager.m_HUDItemTemplate = [](platform::Transform& parent) -> HUDItem& {
        return HUDItemTemplates::BuildPlayerTipsItem(parent);
    };
    // Name() is derived from the group type, so the types have to be set before this loop names
    // the nodes.
    for (HUDGroup& group : hud.m_HUDGroups) {
        group.m_Manager.m_HUDInstanceRoot = &StretchedNode(root, group.Name());
    }
    hud.InitGroups();

    BuildServices::Instance().SetHud(&hud);
    return hud;
}

// Clears a registration just where it still points here, so another HUD that has taken over a slot
// keeps it.
HUDComponent::~HUDComponent() {
    if (GameEntry::HUD == this) {
        GameEntry::HUD = nullptr;
    }
    if (GameEntry::PlayerHud == this) {
        GameEntry::PlayerHud = nullptr;
    }
    if (BuildServices::HasInstance() && BuildServices::Instance().Hud() == this) {
        BuildServices::Instance().SetHud(nullptr);
    }
}

void HUDComponent::InitGroups() {
    for (HUDGroup& group : m_HUDGroups) {
        group.m_Manager.Init(group.Name());
    }
}

HUDGroup* HUDComponent::GetGroup(HUDGroupType type) {
    for (HUDGroup& group : m_HUDGroups) {
        if (group.m_GroupType == type) {
            return &group;
        }
    }
    return nullptr;
}

HUDItem* HUDComponent::ShowHUD(platform::Transform* t, HUDGroupType type) {
    HUDGroup* group = GetGroup(type);
    if (group == nullptr) {
        platform::Log::Warning("group is empty");
        return nullptr;
    }
    return group->m_Manager.ShowHUD(t);
}

// Acts on the change into GameState::Start, not on the state itself: m_WasPlaying holds the answer
// of the previous refresh, so the form is looked up once per start instead of on every frame.
void HUDComponent::CloseLoadFormOnStart() {
    const bool playing = Game::HasInstance() && Game::Instance().GetState() == GameState::Start;
    if (playing && !m_WasPlaying) {
        if (UGuiForm* form = UIExtension::GetUIForm(*GameEntry::UI, UIFormId::LoadForm)) {
            UIExtension::CloseUIForm(*GameEntry::UI, *form);
        }
    }
    m_WasPlaying = playing;
}

void HUDComponent::RefreshHUD() {
    CloseLoadFormOnStart();
    // The match's camera rig comes and goes with the level; it is told each frame.
    if (Camerafollow* rig = PlayerServices::Follower()) {
        rig->SetShakeScale(m_ReducedMotion ? 0.0f : 1.0f);
    }
    // Must stay a named local: it is the current projection until the function returns, and items
    // refreshed below find it through HUDProjection::Current().
    HUDProjection pass;
    if (m_Joystick != nullptr) {
        m_Joystick->Refresh();
    }
    for (HUDGroup& group : m_HUDGroups) {
        // Set ahead of Refresh so that a change of placing already counts in this pass.
        group.m_Manager.SetPlacing(m_Placing);
        group.m_Manager.Refresh();
    }
    if (!m_Placing) {
        return;
    }
    // Runs after all groups have refreshed, when finished items have already left the active
    // lists.
    if (HUDGroup* gold = GetGroup(HUDGroupType::Gold)) {
        const HUDGroup* towers = GetGroup(HUDGroupType::Hpbar);
        m_NamePlates.Arrange(gold->m_Manager, towers != nullptr ? &towers->m_Manager : nullptr);
    }
}

void HUDComponent::HideAll() {
    for (HUDGroup& group : m_HUDGroups) {
        group.m_Manager.HideAll();
    }
}

// A null from ShowHUD passes through the cast as null, so callers must expect no bar.
ITowerBar* HUDComponent::ShowTowerBar(DinoEntity& /*tower*/, platform::Transform* follow) {
    return dynamic_cast<HPBarItem*>(ShowHUD(follow, HUDGroupType::Hpbar));
}

// A null bar, or one that is not an HPBarItem, is ignored. HideHUD sets the Death flag and nothing
// more, so the bar stays in the active list until a manager refresh releases it.
void HUDComponent::HideTowerBar(ITowerBar* bar) {
    if (auto* item = dynamic_cast<HPBarItem*>(bar)) {
        item->HideHUD();
    }
}

IPlayerHudItem* HUDComponent::ShowGoldItem(platform::Transform* anchor) {
    return dynamic_cast<GoldItem*>(ShowHUD(anchor, HUDGroupType::Gold));
}

IPlayerTipsItem* HUDComponent::ShowPlayerTips(platform::Transform* rival) {
    return dynamic_cast<PlayerTipsItem*>(ShowHUD(rival, HUDGroupType::PlayerTips));
}

}  // namespace arena
