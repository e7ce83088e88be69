#pragma once

#include <array>

#include "actors/builds/ITowerHud.h"
#include "actors/players/IPlayerHud.h"
#include "platform/scene/Component.h"
#include "ui/match/HUDGroup.h"
#include "ui/match/NamePlateArranger.h"

namespace platform {
class GameObject;
class Transform;
class UIManager;
}  // namespace platform

namespace arena {

class HUDItem;
class MatchJoystick;

// The in-match HUD: one group per item kind under a screen root drawn below the forms, placed every late update.
// Created once with the UI; the composition makes it GameEntry's HUD and PlayerHud; while it lives it is the builds'
// tower HUD.
class HUDComponent : public platform::Component, public ITowerHud, public IPlayerHud {
public:
    ~HUDComponent() override;

    // The HUD root "HUD" under the UI root, its groups and the match stick, registered where the actors look.
    static HUDComponent& Create(platform::UIManager& ui);

    // No group of that type: warning "group is empty" and nullptr.
    HUDItem* ShowHUD(platform::Transform* t, HUDGroupType type);
    // Places every group's items in order and returns the finished ones to their pools.
    void RefreshHUD();
    // Every item in use goes back to its pool.
    void HideAll();

    HUDGroup* GetGroup(HUDGroupType type);

    // The player's comfort choice: no camera shake on a hit, and the hit flash and the low-health warning softened
    // and still. Applied from the next refresh on.
    void SetReducedMotion(bool reduced) { m_ReducedMotion = reduced; }
    bool ReducedMotion() const { return m_ReducedMotion; }
    // Off in a run nobody watches: the items keep their life cycle, but nothing is projected, moved or arranged.
    void SetPlacing(bool placing) { m_Placing = placing; }
    bool Placing() const { return m_Placing; }
    MatchJoystick* Joystick() const { return m_Joystick; }

    // ITowerHud
    ITowerBar* ShowTowerBar(DinoEntity& tower, platform::Transform* follow) override;
    void HideTowerBar(ITowerBar* bar) override;
    // IPlayerHud
    IPlayerHudItem* ShowGoldItem(platform::Transform* anchor) override;
    IPlayerTipsItem* ShowPlayerTips(platform::Transform* rival) override;

    // Set up when the component starts: each group's manager is initialised under its root.
    void InitGroups();

private:
    // The loading form covers the arena; it has done its work once the match runs.
    void CloseLoadFormOnStart();

    std::array<HUDGroup, 3> m_HUDGroups;
    bool m_WasPlaying = false;
    bool m_ReducedMotion = false;
    bool m_Placing = true;
    MatchJoystick* m_Joystick = nullptr;
    NamePlateArranger m_NamePlates;
};

}  // namespace arena
