/*
 * Drives the level bar above a tower. Init finds the parts and starts following the tower, and
 * Refresh keeps the bar at the projected point. Level, progress and camp are written to the text,
 * fill and sprites as soon as they are reported, with the title's punch as the only animation.
 */
#include "ui/match/HPBarItem.h"

#include <algorithm>

#include "core/CampPalette.h"
#include "entity/CampUtility.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/frontend/UIExtension.h"
#include "ui/match/HUDNodes.h"

namespace arena {

HUDItem& HPBarItem::Init(platform::RectTransform& root, platform::Transform* t) {
    CachedTransform = &GetTransform();
    LevelTitle = HUDNodes::Find(*CachedTransform, "LevelTitle");
    TowerUINode = HUDNodes::Find(*CachedTransform, "TowerUINode");
    LevelProgress = HUDNodes::FindImage(*CachedTransform, "LevelProgress");
    TowerColor = HUDNodes::FindImage(*CachedTransform, "TowerColor");
    LevelLable = HUDNodes::FindText(*CachedTransform, "LevelLable");
    LevelLable1 = HUDNodes::FindText(*CachedTransform, "LevelLable1");
    StartFollowing(root, t);
    // Places the bar now, instead of leaving it at the layout's position until the next Refresh.
    Refresh();
    return *this;
}

bool HPBarItem::Refresh() {
    if (Death) {
        return false;
    }
    // When the projection yields no point, the bar keeps its last position.
    if (const std::optional<glm::vec2> point = ProjectFollowed(); point && m_CachedTransform != nullptr) {
        m_CachedTransform->AnchoredPosition = *point + glm::vec2(0.0f, 0.5f);
    }
    return true;
}

void HPBarItem::Reset() {
    HUDItem::Reset();
    // Lets go of the tower, so a reused bar does not go on following the previous one.
    m_worldTransform = nullptr;
    m_Followed = TransformRef();
}

void HPBarItem::RefreshUILevel(int level) {
    if (LevelLable1 != nullptr) {
        UIExtension::SetLocalText(*LevelLable1, "Tower.Level", level);
    }
}

void HPBarItem::RefreshLevelProgress(float value) {
    if (LevelProgress != nullptr) {
        // The share is clamped, so 1.2 shows as a full bar.
        LevelProgress->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
    }
    if (LevelTitle == nullptr) {
        return;
    }
    // The punch starts from the scale it finds. Without this reset, progress reported in quick
    // succession would start it from a half-finished punch and the title could drift from its
    // size.
    LevelTitle->SetLocalScale(glm::vec3(1.0f));
    platform::Transform* title = LevelTitle;
    GameEntry::Tween->Kill(title);
    GameEntry::Tween->Punch(
        title, [title] { return title->LocalScale(); },
        [title](const glm::vec3& scale) { title->SetLocalScale(scale); }, glm::vec3(0.1f, 0.1f, 0.0f), 0.1f, 10, 1.0f);
}

void HPBarItem::RefreshCampType(CampType camp) {
    const int index = CampUtility::GetImageIndex(camp);
    if (index == 0) {
        return;
    }
    if (LevelProgress != nullptr) {
        // The index picks the sprite: 2 gives "Tower/progress2" here and "Tower/T2" for the badge,
        // each passed through CampPalette.
        LevelProgress->SetSpriteName(CampPalette::CampSprite(platform::Format("Tower/progress{0}", index)));
    }
    if (TowerColor != nullptr) {
        TowerColor->SetSpriteName(CampPalette::CampSprite(platform::Format("Tower/T{0}", index)));
    }
}

void HPBarItem::KillTweens() {
    // The punch holds the bare title pointer and must end before the title goes.
    if (LevelTitle != nullptr) {
        GameEntry::Tween->Kill(LevelTitle);
    }
}

}  // namespace arena
