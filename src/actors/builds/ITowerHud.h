#pragma once

#include "types/CampType.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class DinoEntity;

// A tower's level bar in the HUD, as the tower drives it.
class ITowerBar {
public:
    virtual ~ITowerBar() = default;
    virtual void SetFollow(platform::Transform* target) = 0;
    virtual void SetCamp(CampType camp) = 0;
    virtual void SetLevel(int level) = 0;
    // Share of the current level built, 0..1.
    virtual void SetProgress(float progress) = 0;
};

// Shows and hides tower bars; the HUD implements it.
class ITowerHud {
public:
    virtual ~ITowerHud() = default;
    // The bar stays valid until HideTowerBar is called with it.
    virtual ITowerBar* ShowTowerBar(DinoEntity& tower, platform::Transform* follow) = 0;
    virtual void HideTowerBar(ITowerBar* bar) = 0;
};

}  // namespace arena
