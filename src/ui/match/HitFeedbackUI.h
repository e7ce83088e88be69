#pragma once

#include "platform/scene/Component.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace arena {

class PlayerEntity;

// What the local player feels of the fight: a red flash over the screen when it is hurt or knocked over (a knock
// also shakes the camera, as a wound already does), and while its health is low, red edges that pulse and a
// warning line. It watches the player's health and knocks rather than the fight, so every source of harm counts.
// With reduced motion the flash is faint, the edges do not pulse and the camera rig does not shake.
class HitFeedbackUI : public platform::Component {
public:
    static constexpr float FlashTime = 0.35f;          // [Units: s]
    static constexpr float FlashAlpha = 0.45f;         // [Limit: 0..1] at the moment of the hit
    static constexpr float ReducedFlashAlpha = 0.15f;  // [Limit: 0..1]
    static constexpr float LowHealthShare = 0.3f;      // [Limit: 0..1] of full health, at or below which it warns
    static constexpr float PulsePeriod = 0.9f;         // [Units: s]
    static constexpr float EdgeAlphaLow = 0.35f;       // [Limit: 0..1]
    static constexpr float EdgeAlphaHigh = 0.9f;       // [Limit: 0..1]
    static constexpr float KnockShakeTime = 0.2f;      // [Units: s]
    static constexpr float KnockShakeStrength = 0.3f;  // [Units: m]

    void OnOpen();
    void OnClose();
    void OnUpdate(float elapseSeconds);

    bool Flashing() const { return _flashLeft > 0.0f; }
    bool Warning() const { return _warning; }

    static bool IsLowHealth(int hp, int full);

private:
    void FindParts();
    void ShowWarning(bool on);
    void Hide();
    void Flash();
    static bool ReducedMotion();

    platform::Image* _hitFlash = nullptr;
    platform::Transform* _lowHpEdge = nullptr;
    platform::CanvasGroup* _lowHpEdgeGroup = nullptr;
    platform::Transform* _lowHpTips = nullptr;
    platform::Text* _lowHpLable = nullptr;
    int _watchedId = 0;  // the entity id of the player whose health is watched; 0 none
    int _lastHp = 0;
    int _lastKnocks = 0;
    float _flashLeft = 0.0f;
    float _flashPeak = 0.0f;
    float _pulseTime = 0.0f;
    bool _warning = false;
};

}  // namespace arena
