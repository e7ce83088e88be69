#include "ui/match/GoldItem.h"

#include <algorithm>

#include "actors/players/NameHelper.h"
#include "core/CampPalette.h"
#include "entity/CampUtility.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/match/HUDNodes.h"

namespace arena {

namespace {

constexpr float kTitleScale = 0.6f;
constexpr float kFillStep = 0.1f;  // share of the remaining way the fill moves each frame

}  // namespace

HUDItem& GoldItem::Init(platform::RectTransform& root, platform::Transform* t) {
    platform::Transform& self = GetTransform();
    LevelTitle = HUDNodes::Find(self, "LevelTitle");
    _levelProgress = HUDNodes::FindImage(self, "LevelProgress");
    _HpLable = HUDNodes::FindText(self, "HpLable");
    PlayerName = HUDNodes::FindText(self, "PlayerName");
    StartFollowing(root, t);
    Refresh();
    return *this;
}

bool GoldItem::Refresh() {
    if (Death) {
        return false;
    }
    if (const std::optional<glm::vec2> point = ProjectFollowed(); point && m_CachedTransform != nullptr) {
        m_CachedTransform->AnchoredPosition = *point;
    }
    if (_levelProgress != nullptr) {
        const float fill = _levelProgress->FillAmount;
        _levelProgress->SetFillAmount(fill + (_progressValue - fill) * kFillStep);
    }
    return true;
}

void GoldItem::SetPlayerName(const std::string& name) {
    if (PlayerName != nullptr) {
        PlayerName->SetText(name);
    }
}

void GoldItem::RefreshData(int /*level*/, int cur, int total) {
    if (cur == total && _levelProgress != nullptr) {
        _levelProgress->SetFillAmount(1.0f);
    }
    // A profile without health would divide by zero; it shows as empty.
    _progressValue = total > 0 ? std::clamp(static_cast<float>(cur) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    if (_HpLable != nullptr) {
        _HpLable->SetText(platform::Format("{0}", cur));
    }
}

void GoldItem::RefreshImageWhitCamp(CampType camp) {
    const int index = CampUtility::GetImageIndex(camp);
    if (index == 0) {
        return;
    }
    if (_levelProgress != nullptr) {
        _levelProgress->SetSpriteName(CampPalette::CampSprite(platform::Format("HUD/LevelPro{0}", index)));
    }
    if (_HpLable != nullptr) {
        _HpLable->Color = NameHelper::GetHpColor(camp);
    }
    if (PlayerName != nullptr) {
        CampPalette::PaintName(*PlayerName, camp);
    }
}

void GoldItem::DOPunchAnim() {
    if (LevelTitle == nullptr) {
        return;
    }
    platform::Transform* title = LevelTitle;
    GameEntry::Tween->Kill(title);
    GameEntry::Tween
        ->Punch(
            title, [title] { return title->LocalScale(); },
            [title](const glm::vec3& scale) { title->SetLocalScale(scale); }, glm::vec3(0.1f), 0.1f, 10, 1.0f)
        ->OnComplete([title] { title->SetLocalScale(glm::vec3(kTitleScale)); });
}

void GoldItem::KillTweens() {
    if (LevelTitle != nullptr) {
        GameEntry::Tween->Kill(LevelTitle);
    }
}

}  // namespace arena
