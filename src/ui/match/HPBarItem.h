#pragma once

#include "actors/builds/ITowerHud.h"
#include "types/CampType.h"
#include "ui/match/HUDItem.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace arena {

// The level bar over a dinosaur tower: the level text, the share of the level built and the owning camp's colour.
class HPBarItem : public HUDItem, public ITowerBar {
public:
    HUDItem& Init(platform::RectTransform& root, platform::Transform* t) override;
    bool Refresh() override;
    void Reset() override;

    // Text "LevelLable1" := the localised "Tower.Level" of level.
    void RefreshUILevel(int level);
    // Fill of "LevelProgress", with a small punch of the title. [Limit: 0..1]
    void RefreshLevelProgress(float value);
    // The camp's bar and badge sprites; a camp without an image index (Public) keeps the current ones.
    void RefreshCampType(CampType camp);
    void RefreshUITargt(platform::Transform* t) {
        m_worldTransform = t;
        m_Followed = TransformRef(t);
    }

    // ITowerBar
    void SetFollow(platform::Transform* target) override { RefreshUITargt(target); }
    void SetCamp(CampType camp) override { RefreshCampType(camp); }
    void SetLevel(int level) override { RefreshUILevel(level); }
    void SetProgress(float progress) override { RefreshLevelProgress(progress); }

    platform::Transform* TowerUINode = nullptr;
    platform::Image* LevelProgress = nullptr;
    platform::Image* TowerColor = nullptr;
    platform::Text* LevelLable = nullptr;
    platform::Text* LevelLable1 = nullptr;
    platform::Transform* CachedTransform = nullptr;
    platform::Transform* LevelTitle = nullptr;

protected:
    void KillTweens() override;
};

}  // namespace arena
