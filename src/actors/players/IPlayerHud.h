#pragma once

#include <string>

#include "types/CampType.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// The name and health bar over a player's head. The HUD owns the item; it stays valid until Hide, after which
// the player forgets it.
class IPlayerHudItem {
public:
    virtual ~IPlayerHudItem() = default;
    virtual void SetName(const std::string& name) = 0;
    virtual void RefreshUIData(int level, int current, int total) = 0;
    virtual void RefreshImageWhitCamp(CampType camp) = 0;
    // The punch played when the player is hurt.
    virtual void BeattrackUIAnim() = 0;
    virtual void Hide() = 0;
};

// The off-screen arrow on the local player's screen that points at a rival. Valid until Hide (which only marks
// it dead).
class IPlayerTipsItem {
public:
    virtual ~IPlayerTipsItem() = default;
    // Aims the arrow from the local player at the rival; imageIndex 0 keeps the current sprite, n uses
    // "HUD/PlayerTipsUI{n}".
    virtual void SetMyPlayer(platform::Transform* myPlayer, int imageIndex) = 0;
    virtual void Hide() = 0;
};

// What the players ask of the in-match HUD, reached as GameEntry::PlayerHud.
class IPlayerHud {
public:
    virtual ~IPlayerHud() = default;
    // A bar of group Gold following anchor ("HUDNode"); nullptr when it cannot be shown.
    virtual IPlayerHudItem* ShowGoldItem(platform::Transform* anchor) = 0;
    // An arrow of group PlayerTips for the rival's transform; nullptr when it cannot be shown.
    virtual IPlayerTipsItem* ShowPlayerTips(platform::Transform* rival) = 0;
};

}  // namespace arena
