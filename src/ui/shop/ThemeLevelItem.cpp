/*
 * Draws one marker of the level strip and runs its pulse. Refresh sets the circle, gift and number
 * for a level and starts an endless scale tween on the marker of the current level. The tween is
 * registered under the circle's transform, and the pause, resume and kill calls all find it by
 * that same pointer. Disabling the marker pauses the pulse, enabling it resumes the pulse, and
 * destroying it removes the tween.
 */
#include "ui/shop/ThemeLevelItem.h"

#include <glm/vec3.hpp>
#include <string>

#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Text.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace arena {

void ThemeLevelItem::Awake() {
    FindParts();
}

void ThemeLevelItem::FindParts() {
    // Both Awake and Refresh come here, whichever runs first; once the circle is found, later
    // calls cost nothing.
    if (_themeItem != nullptr) {
        return;
    }
    platform::Transform& own = GetTransform();
    _themeItem = own.GetChild(0);
    _giftTransform = own.GetChild(1);
    if (_themeItem == nullptr || _giftTransform == nullptr) {
        platform::Log::Error("Theme level marker '{0}' needs a circle and a gift as its first two children.",
                             GetGameObject().Name());
    }
}

void ThemeLevelItem::Refresh(int level, int current, bool hasReward) {
    m_Level = level;
    // The strip may refresh a marker whose node has not been active yet.
    FindParts();
    if (_themeItem != nullptr) {
        platform::Transform* circle = _themeItem;
        // Back to full size first, so a new pulse starts from 1.0 and not from wherever the last
        // one stood.
        circle->SetLocalScale(glm::vec3(1.0f));
        UIExtension::SetNomalSpriteWithNative(level == current ? "Home/Theme/YellowCircle" : "Home/Theme/GreenCircle",
                                              circle->GetGameObject(), false);
        // Levels up to the current one show their circle: with current 8, markers 7 and 8 show it
        // and 9 does not.
        circle->GetGameObject().SetActive(current >= level);
        if (level == current) {
            platform::TweenManager& tweens = *GameEntry::Tween;
            // Refresh can run many times on one marker; without the kill, each run would add
            // another endless tween on the same scale.
            tweens.Kill(circle);
            tweens
                .To<glm::vec3>(
                    circle, [circle] { return circle->LocalScale(); },
                    [circle](const glm::vec3& s) { circle->SetLocalScale(s); }, glm::vec3(PulseScale), PulseTime)
                ->SetLoops(-1, platform::LoopType::Yoyo);
        } else {
            StopPulse();
        }
    }
    if (_giftTransform != nullptr) {
        _giftTransform->GetGameObject().SetActive(hasReward);
    }
    // The number under the circle is the strip's own touch: which level each marker stands for.
    if (platform::Transform* number = GetTransform().Find("LevelText")) {
        if (auto* text = number->GetGameObject().GetComponent<platform::Text>()) {
            text->SetText(std::to_string(level));
        }
    }
}

void ThemeLevelItem::StopPulse() {
    if (_themeItem != nullptr && GameEntry::Tween != nullptr) {
        GameEntry::Tween->Pause(_themeItem);
        _themeItem->SetLocalScale(glm::vec3(1.0f));
    }
}

// Level 0 means Refresh has not run yet, so there is no pulse to resume.
void ThemeLevelItem::OnEnable() {
    // Back from a view that hid the strip, the current level pulses again.
    if (_themeItem != nullptr && m_Level != 0 && m_Level == GameEntry::User->GetUILevelId() &&
        GameEntry::Tween != nullptr) {
        GameEntry::Tween->Play(_themeItem);
    }
}

void ThemeLevelItem::OnDisable() {
    if (_themeItem != nullptr && GameEntry::Tween != nullptr) {
        GameEntry::Tween->Pause(_themeItem);
    }
}

// The tween's callbacks hold the raw circle pointer and loop without end, so it must not outlive
// the marker.
void ThemeLevelItem::OnDestroy() {
    if (_themeItem != nullptr && GameEntry::Tween != nullptr) {
        GameEntry::Tween->Kill(_themeItem);
    }
}

}  // namespace arena
