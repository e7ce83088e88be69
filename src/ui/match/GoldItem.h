#pragma once

#include <string>

#include <glm/glm.hpp>

#include "actors/players/IPlayerHud.h"
#include "ui/match/HUDItem.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace arena {

// The bar over a player's head: its name and its health, in its camp's colours.
class GoldItem : public HUDItem, public IPlayerHudItem {
public:
    HUDItem& Init(platform::RectTransform& root, platform::Transform* t) override;
    bool Refresh() override;

    void SetPlayerName(const std::string& name);
    // A full bar jumps to full at once; otherwise the fill eases towards cur / total.
    void RefreshData(int level, int cur, int total);
    void DOPunchAnim();

    // IPlayerHudItem
    void SetName(const std::string& name) override { SetPlayerName(name); }
    void RefreshUIData(int level, int current, int total) override { RefreshData(level, current, total); }
    void RefreshImageWhitCamp(CampType camp) override;
    void BeattrackUIAnim() override { DOPunchAnim(); }
    void Hide() override { HideHUD(); }

    // The title's resting scale (a punch returns to it).
    static constexpr float TitleScale = 0.6f;
    static constexpr int NameFontSize = 36;

    // The plate (name over bar) around the item's position at scale one, in the root's units: its size and where
    // its centre sits from the item's anchored position. A punch does not change it, so neighbours do not move.
    glm::vec2 PlateSize() const;
    glm::vec2 PlateOffset() const;

    platform::Transform* LevelTitle = nullptr;
    float ProgressValue() const { return _progressValue; }
    platform::Text* NameText() const { return PlayerName; }
    platform::Image* LevelProgressImage() const { return _levelProgress; }

protected:
    void KillTweens() override;

private:
    platform::Image* _levelProgress = nullptr;
    platform::Text* _HpLable = nullptr;
    platform::Text* PlayerName = nullptr;
    platform::RectTransform* _namePlate = nullptr;  // the dark backing that keeps the name legible on any ground
    float _progressValue = 1.0f;                    // [Limit: 0..1]
};

}  // namespace arena
