/*
 * Eases the camera rig towards a view preset step by step and shakes its camera. SetViewPort loads
 * a preset into goal values through CustomView, SetCameraDistance rescales the goal offset, and
 * Step moves the rig, arm and camera point towards those goals on each physics step. The shake
 * writes only the camera's own transform, which Step leaves alone, so the two never compete. Arm,
 * point and camera are found by child order, so that order must hold.
 */
#include "core/camera/Camerafollow.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/GameSetting.h"
#include "core/camera/CameraView.h"
#include "entry/GameEntry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "user/ComfortComponent.h"

namespace arena {

namespace {

constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;

}  // namespace

platform::Transform* Camerafollow::Arm() const {
    return GetTransform().GetChild(0);
}

platform::Transform* Camerafollow::CameraPoint() const {
    platform::Transform* arm = Arm();
    return arm != nullptr ? arm->GetChild(0) : nullptr;
}

platform::Transform* Camerafollow::CameraTransform() const {
    platform::Transform* point = CameraPoint();
    return point != nullptr ? point->GetChild(0) : nullptr;
}

platform::Camera* Camerafollow::ReferenceCamera() const {
    platform::Transform* camera = CameraTransform();
    return camera != nullptr ? camera->GetGameObject().GetComponent<platform::Camera>() : nullptr;
}

platform::Camera* Camerafollow::ShownCamera() const {
    if (View != nullptr && View->ShownCamera() != nullptr) {
        return View->ShownCamera();
    }
    return ReferenceCamera();
}

// Asking for the view already loaded does nothing, so the match view's easing is not restarted by
// repeated requests.
void Camerafollow::SetViewPort(ViewPort port) {
    m_Viewport = port;
    if (m_Viewport != m_CahcedPort) {
        ApplyViewPort();
    }
}

void Camerafollow::ApplyViewPort() {
    m_CahcedPort = m_Viewport;
    targetSetting = GameSetting::Instance().CameraSetting(m_Viewport);
    CustomView(targetSetting.offset, targetSetting.rotate, targetSetting.evel, targetSetting.rotateT,
               targetSetting.offsetT);
}

void Camerafollow::CustomView(const glm::vec3& _pos, float _y, float _x, float lerpR, float LerpP) {
    rotateLerpT = lerpR;
    LocalPosLerpT = LerpP;
    targetHRotateEuler = glm::vec3(0.0f, _y, 0.0f);
    targetVRotateEuler = glm::vec3(_x, 0.0f, 0.0f);
    targetPointPos = _pos;
    // The distance set earlier by SetCameraDistance carries over to the new preset.
    scaleTargetPointPos = _pos * _scale;
    if (m_Viewport == ViewPort::GameView) {
        // The match view eases in from standing still.
        LocalPosLerpT = 0.0f;
    }
}

void Camerafollow::SetCameraDistance(float r) {
    // An r of 0.5 gives 1.5 times the preset offset. Scaling starts from the unscaled
    // targetPointPos, so repeated calls do not add up.
    _scale = r + 1.0f;
    scaleTargetPointPos = targetPointPos * _scale;
}

void Camerafollow::DoCameraShake(float time, float stren) {
    platform::Transform* camera = CameraTransform();
    if (camera == nullptr || m_ShakeScale <= 0.0f) {
        return;
    }
    // With reduced motion a strength of 0.5 becomes 0.1; m_ShakeScale is then applied on top.
    if (GameEntry::Comfort->ReducedMotion()) {
        stren *= ReducedShakeShare;
    }
    // Ends a shake still running on this camera, so two tweens do not write the same position.
    GameEntry::Tween->Kill(camera);
    GameEntry::Tween
        ->Shake(
            camera, [camera] { return camera->LocalPosition(); },
            [camera](const glm::vec3& p) { camera->SetLocalPosition(p); }, time, glm::vec3(stren * m_ShakeScale),
            kShakeVibrato, kShakeRandomness)
        ->OnComplete([camera] { camera->SetLocalPosition(glm::vec3(0.0f)); });
}

void Camerafollow::FixedUpdate(float) {
    Step();
}

void Camerafollow::OnDestroy() {
    if (View != nullptr) {
        // The view may outlive the rig; with its pointer cleared, its Advance returns early.
        View->ForgetRig();
        View = nullptr;
    }
    // Also runs when the process tears the scenes down after the registry was cleared.
    if (GameEntry::Tween == nullptr) {
        return;
    }
    // The shake's callbacks hold the raw camera pointer, so the tween must end before that
    // transform goes.
    if (platform::Transform* camera = CameraTransform()) {
        GameEntry::Tween->Kill(camera);
    }
}

void Camerafollow::Step() {
    if (m_DebugViewPort) {
        ApplyViewPort();
    }
    if (m_Viewport == ViewPort::GameView) {
        // From 0 the factor becomes 0.005, then 0.009975, and about 0.5 after 139 steps. It grows
        // even while there is no target.
        LocalPosLerpT += (1.0f - LocalPosLerpT) * GameViewPosEase;
    }
    platform::Transform* target = GetTarget();
    if (target == nullptr) {
        return;
    }
    // A request going from 1 to 1.5 gives 1.015 after one step. CameraView reads this smoothed
    // value too.
    _targetPlayerViewScale += (_playerMouseDownScale - _targetPlayerViewScale) * TouchZoomEase;

    platform::Transform& rig = GetTransform();
    // Each factor is the share of the remaining gap closed per step: 0 holds still, 1 jumps to the
    // goal.
    rig.SetPosition(glm::mix(rig.Position(), target->Position(), LocalPosLerpT));
    rig.SetRotation(glm::slerp(rig.Rotation(), platform::Transform::EulerToQuat(targetHRotateEuler), rotateLerpT));
    // Yaw sits on the rig and pitch on the arm below it, so each is smoothed alone without tilting
    // the horizon.
    if (platform::Transform* arm = Arm()) {
        arm->SetLocalRotation(
            glm::slerp(arm->LocalRotation(), platform::Transform::EulerToQuat(targetVRotateEuler), rotateLerpT));
        if (platform::Transform* point = CameraPoint()) {
            // Distance and touch zoom multiply: a preset depth of -10 at distance scale 1.2 and
            // zoom 1.5 aims for -18.
            point->SetLocalPosition(
                glm::mix(point->LocalPosition(), scaleTargetPointPos * _targetPlayerViewScale, LocalPosLerpT));
        }
    }
}

}  // namespace arena
