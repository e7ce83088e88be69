/*
 * Shows a player's name and health above the head. Init finds the layout's nodes, starts following
 * the target and refreshes once; after that each Refresh places the item and eases the bar.
 * RefreshData sets the goal in _progressValue and Refresh approaches it, so apart from the jump to
 * full the bar moves only while Refresh is being called.
 */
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
#include "ui/match/NamePlateLayout.h"

namespace arena {

namespace {

constexpr float kFillStep = 0.1f;  // share of the remaining way the fill moves each frame
// The plate's extent in title units: the bar's bottom to the name's top, and the bar's width at least.
constexpr float kPlateBottom = -29.0f;
constexpr float kPlateTop = 50.0f;
constexpr float kBarWidth = 200.0f;
constexpr float kNamePadding = 36.0f;  // [Units: title units] backing wider than the text on both sides together

}  // namespace

HUDItem& GoldItem::Init(platform::RectTransform& root, platform::Transform* t) {
    platform::Transform& self = GetTransform();
    LevelTitle = HUDNodes::Find(self, "LevelTitle");
    _levelProgress = HUDNodes::FindImage(self, "LevelProgress");
    _HpLable = HUDNodes::FindText(self, "HpLable");
    PlayerName = HUDNodes::FindText(self, "PlayerName");
    if (platform::Transform* plate = HUDNodes::Find(self, "NamePlate")) {
        _namePlate = plate->GetGameObject().GetComponent<platform::RectTransform>();
    }
    StartFollowing(root, t);
    Refresh();
    return *this;
}

bool GoldItem::Refresh() {
    if (Death) {
        return false;
    }
    // Without a projected point the item stays where it was last placed.
    if (const std::optional<glm::vec2> point = ProjectFollowed(); point && m_CachedTransform != nullptr) {
        m_CachedTransform->AnchoredPosition = *point;
    }
    if (_levelProgress != nullptr) {
        const float fill = _levelProgress->FillAmount;
        // Each call covers a tenth of what is left: from 1.0 towards 0.5 the fill goes to 0.95,
        // then 0.905. The steps shrink, so the bar slows down as it nears the goal.
        _levelProgress->SetFillAmount(fill + (_progressValue - fill) * kFillStep);
    }
    return true;
}

void GoldItem::SetPlayerName(const std::string& name) {
    if (PlayerName != nullptr) {
        PlayerName->SetText(name);
    }
    if (_namePlate != nullptr) {
        // The width is an estimate from the string at NameFontSize, not a measurement of the drawn
        // text. PlateSize reads it back from here.
        _namePlate->SizeDelta.x =
            NamePlateLayout::EstimateTextWidth(name, static_cast<float>(NameFontSize)) + kNamePadding;
    }
}

glm::vec2 GoldItem::PlateSize() const {
    const float nameWidth = _namePlate != nullptr ? _namePlate->SizeDelta.x : 0.0f;
    // The backing counts only when it is wider than the bar: a width of 264 gives (264, 79) x 0.6
    // = (158.4, 47.4), while any width up to 200 gives 120 across.
    return glm::vec2(std::max(kBarWidth, nameWidth), kPlateTop - kPlateBottom) * TitleScale;
}

glm::vec2 GoldItem::PlateOffset() const {
    // The middle of -29 and 50 is 10.5, and times 0.6 the centre sits 6.3 above the anchored
    // position.
    return glm::vec2(0.0f, (kPlateTop + kPlateBottom) * 0.5f) * TitleScale;
}

void GoldItem::RefreshData(int /*level*/, int cur, int total) {
    if (cur == total && _levelProgress != nullptr) {
        _levelProgress->SetFillAmount(1.0f);
    }
    // A profile without health would divide by zero; it shows as empty.
    _progressValue = total > 0 ? std::clamp(static_cast<float>(cur) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    if (_HpLable != nullptr) {
        // The text shows cur as it is, while the bar's share is clamped: 120 of 100 reads "120"
        // beside a full bar.
        _HpLable->SetText(platform::Format("{0}", cur));
    }
}

void GoldItem::RefreshImageWhitCamp(CampType camp) {
    const int index = CampUtility::GetImageIndex(camp);
    // Index 0 means the camp has no image; the bar, text and name then keep their present look.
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
        // The name is painted first because the backing's colour is derived from the name's Color.
        CampPalette::PaintName(*PlayerName, camp);
        if (_namePlate != nullptr) {
            if (auto* plate = _namePlate->GetGameObject().GetComponent<platform::Image>()) {
                plate->Color = NamePlateLayout::PlateColorFor(PlayerName->Color);
            }
        }
    }
}

void GoldItem::DOPunchAnim() {
    if (LevelTitle == nullptr) {
        return;
    }
    platform::Transform* title = LevelTitle;
    // Ends a punch still running, so two tweens do not write the scale at once. The new one may
    // then start from an in-between scale, which is why OnComplete sets TitleScale outright.
    GameEntry::Tween->Kill(title);
    GameEntry::Tween
        ->Punch(
            title, [title] { return title->LocalScale(); },
            [title](const glm::vec3& scale) { title->SetLocalScale(scale); }, glm::vec3(0.1f), 0.1f, 10, 1.0f)
        ->OnComplete([title] { title->SetLocalScale(glm::vec3(TitleScale)); });
}

void GoldItem::KillTweens() {
    // The punch's lambdas hold the bare title pointer, so the tween must not outlive the title.
    if (LevelTitle != nullptr) {
        GameEntry::Tween->Kill(LevelTitle);
    }
}

}  // namespace arena
