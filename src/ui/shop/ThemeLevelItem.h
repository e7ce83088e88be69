#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// One level marker of the theme strip: child 0 the level circle, child 1 the gift of a level with a level reward.
// The marker of the level to play pulses.
class ThemeLevelItem : public platform::Component {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseTime = 0.5f;  // [Units: s]

    // Level `level` of the strip while the displayed level is `current`.
    void Refresh(int level, int current, bool hasReward);
    platform::Transform* ThemeItem() const { return _themeItem; }
    platform::Transform* GiftTransform() const { return _giftTransform; }
    int Level() const { return m_Level; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindParts();
    void StopPulse();

    platform::Transform* _themeItem = nullptr;
    platform::Transform* _giftTransform = nullptr;
    int m_Level = 0;
};

}  // namespace arena
