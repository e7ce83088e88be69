#pragma once

#include <glm/glm.hpp>

#include "actors/players/IPlayerHud.h"
#include "ui/match/HUDItem.h"

namespace platform {
class Image;
}  // namespace platform

namespace arena {

// The arrow on the local player's screen that points at a rival: it sits _range reference pixels from the local
// player on the line towards the rival and turns to face it.
class PlayerTipsItem : public HUDItem, public IPlayerTipsItem {
public:
    HUDItem& Init(platform::RectTransform& root, platform::Transform* t) override;
    bool Refresh() override;

    void InitTargtTransform(platform::Transform* t, int imageIndex);

    // IPlayerTipsItem
    void SetMyPlayer(platform::Transform* myPlayer, int imageIndex) override {
        InitTargtTransform(myPlayer, imageIndex);
    }
    void Hide() override { HideHUD(); }

    platform::Transform* CachedTransform = nullptr;
    platform::Transform* RotationNode = nullptr;
    glm::vec2 FormDir{0.0f, -1.0f};
    float Range() const { return _range; }

private:
    // The player the arrow points from; held through its showing like the followed rival.
    TransformRef _targetTransform;
    platform::Image* _uITipsImage = nullptr;
    float _range = 300.0f;  // [Units: reference pixels]
};

}  // namespace arena
