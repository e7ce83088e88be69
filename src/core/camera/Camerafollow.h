#pragma once

#include <glm/vec3.hpp>

#include "core/CameraViewPortSettingSo.h"
#include "entity/TransformRef.h"
#include "platform/scene/Component.h"
#include "types/GameTypes.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace arena {

class CameraView;

// The camera rig of a level: follows Target, turning and moving towards the preset of the requested view. The
// rig's first child is the arm (pitch), the arm's first child the camera point (offset), whose first child is the
// camera (shake). Smoothing runs on the physics step, so it does not depend on the frame rate.
class Camerafollow : public platform::Component {
public:
    // Position smoothing eases back to 1 in GameView by this share of the gap per step.
    static constexpr float GameViewPosEase = 0.005f;
    // Touch zoom follows its request by this share of the gap per step.
    static constexpr float TouchZoomEase = 0.03f;

    bool m_FllowGame = false;
    // Re-apply the preset on every physics step (tuning presets while playing).
    bool m_DebugViewPort = false;
    bool m_LockSO = true;
    ViewPort m_Viewport = ViewPort::None;
    CameraViewPortSettingSo targetSetting;
    ViewPort m_CahcedPort = ViewPort::None;
    glm::vec3 targetHRotateEuler{0.0f};
    glm::vec3 targetVRotateEuler{0.0f};
    glm::vec3 scaleTargetPointPos{0.0f};
    float rotateLerpT = 0.1f;
    float LocalPosLerpT = 0.1f;
    glm::vec3 targetPointPos{0.0f};

    // What the rig follows; nullptr holds it still. A transform of an entity (a player, a tower, the winner) is
    // followed only while that showing lasts: once the entity hides, and its instance goes back to the pool or is
    // freed between matches, the target reads as nullptr. Other transforms (the level's own nodes, the home page's)
    // must outlive the rig.
    void SetTarget(platform::Transform* target) { _target = TransformRef(target); }
    platform::Transform* GetTarget() const { return _target.Get(); }

    void SetViewPort(ViewPort port);
    // Yaw _y and pitch _x in degrees; lerpR and LerpP are the smoothing factors per step.
    void CustomView(const glm::vec3& _pos, float _y, float _x, float lerpR, float LerpP);
    // r is how much farther than the preset the camera stands (0 = preset distance).
    void SetCameraDistance(float r);
    void SetPlayerMouseDownScale(float scale) { _playerMouseDownScale = scale; }
    void SetLoaclPosLerp(float t) { LocalPosLerpT = t; }
    // With reduced motion a shake keeps its length but only this share of its strength. [Limit: 0..1]
    static constexpr float ReducedShakeShare = 0.2f;
    // Shakes the camera for time seconds; it comes back to the camera point when done.
    void DoCameraShake(float time, float stren);
    // Strength of later shakes relative to what is asked; 0 turns them off (a comfort choice). [Limit: >= 0]
    void SetShakeScale(float scale) { m_ShakeScale = scale > 0.0f ? scale : 0.0f; }
    float ShakeScale() const { return m_ShakeScale; }

    float DistanceScale() const { return _scale; }
    float PlayerViewScale() const { return _targetPlayerViewScale; }
    float PlayerMouseDownScale() const { return _playerMouseDownScale; }
    platform::Transform* Arm() const;
    platform::Transform* CameraPoint() const;
    platform::Transform* CameraTransform() const;
    // The rig's own camera: the game's reference view of who stands on screen.
    platform::Camera* ReferenceCamera() const;
    // What the player sees: the attached view's camera, else the rig's own.
    platform::Camera* ShownCamera() const;

    // The shown view of this rig, once attached (CameraView::Attach).
    CameraView* View = nullptr;

    // One smoothing step; FixedUpdate runs it with the physics step.
    void Step();

protected:
    void FixedUpdate(float stepSeconds) override;
    void OnDestroy() override;

private:
    void ApplyViewPort();

    TransformRef _target;
    float _scale = 1.0f;
    float m_ShakeScale = 1.0f;
    float _playerMouseDownScale = 1.0f;
    float _targetPlayerViewScale = 1.0f;
};

}  // namespace arena
