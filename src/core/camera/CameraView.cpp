/*
 * Drives the camera that draws the level, either by copying the rig's camera or by framing the
 * rig's target with two springs, one for the point looked at and one for the offset from it.
 * Attach builds the view and links it with the rig both ways. Each LateUpdate then runs Advance,
 * which chooses between copying and framing, steps the springs and hands their values to Place.
 * Angles, offset, zoom and shake all come from the rig, so once _rig is null Advance leaves the
 * camera where it is.
 */
#include "core/camera/CameraView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/camera/Camerafollow.h"
#include "platform/base/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

constexpr const char* kBuildSites = "TowerBuildNodes";
constexpr float kZoomStep = 0.05f;
// A site this close is the one the player starts on; the opening shows the next one too. [Units: m]
constexpr float kStandingOnSite = 6.0f;
// How far from the player towards that site the opening looks. [Limit: 0..1]
constexpr float kStartFocusTowardsSite = 0.35f;
// Where on the player and on a site the opening framing looks (about their middles). [Units: m]
const glm::vec3 kPlayerMiddle(0.0f, 1.0f, 0.0f);
const glm::vec3 kSiteMiddle(0.0f, 2.0f, 0.0f);

// The pose is left out on purpose: CopyReference or Place writes it separately.
void CopySettings(const platform::Camera& from, platform::Camera& to) {
    to.FieldOfView = from.FieldOfView;
    to.NearClipPlane = from.NearClipPlane;
    to.FarClipPlane = from.FarClipPlane;
    to.Orthographic = from.Orthographic;
    to.OrthographicSize = from.OrthographicSize;
    to.CullingMask = from.CullingMask;
    to.Depth = from.Depth;
    to.ClearFlags = from.ClearFlags;
    to.BackgroundColor = from.BackgroundColor;
}

}  // namespace

void CameraView::Spring::Step(const glm::vec3& target, float smoothTime, float seconds) {
    // Critically damped, solved exactly over the step with the target held: the same path at any step length.
    const float omega = 2.0f / std::max(smoothTime, 1e-3f);
    const glm::vec3 gap = Value - target;
    // From rest 1 m away with smoothTime 0.18, omega is about 11.1; after 0.18 s push is 2 and
    // decay 0.135, which leaves (1 + 2) * 0.135 = 0.41 m of the gap.
    const glm::vec3 push = (Velocity + omega * gap) * seconds;
    const float decay = std::exp(-omega * seconds);
    Value = target + (gap + push) * decay;
    // Uses the push worked out before Value changed; taking the gap again here would mix the old
    // and new states.
    Velocity = (Velocity - omega * push) * decay;
}

// Calling it again for the same rig returns the view already attached, so there is one view per
// rig.
CameraView& CameraView::Attach(Camerafollow& rig) {
    if (rig.View != nullptr) {
        return *rig.View;
    }
    platform::Scene* scene = rig.GetGameObject().GetScene();
    platform::GameObject* object = nullptr;
    if (scene != nullptr) {
        object = &scene->CreateGameObject(ObjectName);
    } else {
        // A rig outside any scene (tests build bare trees): the view hangs beside it.
        object = &rig.GetGameObject().CreateChild(ObjectName);
    }
    CameraView& view = object->AddComponent<CameraView>();
    // Must come before ReferenceCamera and CopyReference below, which reach the rig through this
    // pointer.
    view._rig = &rig;
    view._camera = &object->AddComponent<platform::Camera>();
    rig.View = &view;
    if (platform::Camera* reference = view.ReferenceCamera()) {
        CopySettings(*reference, *view._camera);
        // The shown view takes over the tag the game's look-ups of "what the player sees" use.
        object->SetTag(platform::Camera::MainCameraTag);
        // The disabled camera's transform still matters: CopyReference reads its pose and Advance
        // its shake.
        reference->SetEnabled(false);
    } else {
        platform::Log::Error("Camera rig '{0}' has no camera below its arm; the view shows the rig's place.",
                             rig.GetGameObject().Name());
        object->SetTag(platform::Camera::MainCameraTag);
    }
    // Takes the rig's pose at once, so the view does not stand at its creation pose until the
    // first Advance.
    view.CopyReference();
    return view;
}

platform::Camera* CameraView::ReferenceCamera() const {
    return _rig != nullptr ? _rig->ReferenceCamera() : nullptr;
}

void CameraView::OnDestroy() {
    // Clears the rig's pointer only if it still names this view; left set, the rig's ShownCamera
    // would read a destroyed component.
    if (_rig != nullptr && _rig->View == this) {
        _rig->View = nullptr;
    }
    _rig = nullptr;
}

// Without a camera transform on the rig the last pose is kept.
void CameraView::CopyReference() {
    platform::Transform* source = _rig != nullptr ? _rig->CameraTransform() : nullptr;
    if (source == nullptr) {
        return;
    }
    GetTransform().SetPosition(source->Position());
    GetTransform().SetRotation(source->Rotation());
}

// Yaw is applied outside pitch, so the view tilts about its own turned side axis and the horizon
// stays level. It takes the requested angles, not the rig's smoothed rotation. _rig must be set,
// which Advance checks first.
glm::quat CameraView::MatchTurn() const {
    return platform::Transform::EulerToQuat(_rig->targetHRotateEuler) *
           platform::Transform::EulerToQuat(_rig->targetVRotateEuler);
}

// Offset and shake are both in the view's own axes and are turned with it, so a sideways shake
// stays sideways on screen at any yaw.
void CameraView::Place(const glm::vec3& focus, const glm::vec3& offset, const glm::vec3& shake) {
    const glm::quat turn = MatchTurn();
    GetTransform().SetPosition(focus + turn * (offset + shake));
    GetTransform().SetRotation(turn);
}

// Picks the closest active site beyond kStandingOnSite: with sites at 2, 9 and 15 m it gives the
// one at 9 m. When none qualifies it returns false and leaves site unchanged.
bool CameraView::NearestSite(const glm::vec3& from, glm::vec3& site) const {
    platform::Scene* scene = _rig->GetGameObject().GetScene();
    platform::GameObject* sites = scene != nullptr ? scene->Find(kBuildSites) : nullptr;
    if (sites == nullptr) {
        return false;
    }
    float best = std::numeric_limits<float>::max();
    for (const platform::Transform* child : sites->GetTransform().Children()) {
        if (!child->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        const float distance = glm::distance(child->Position(), from);
        if (distance > kStandingOnSite && distance < best) {
            best = distance;
            site = child->Position();
        }
    }
    return best < std::numeric_limits<float>::max();
}

// Tries growing zooms by really moving the camera and projecting both points. The camera is left
// at the last try, which does no harm because Advance calls Place again in the same frame.
float CameraView::StartZoom(const glm::vec3& focus, const glm::vec3& player, const glm::vec3& site) {
    const glm::vec3 offset = _rig->scaleTargetPointPos * _rig->PlayerViewScale();
    const float low = StartFramingMargin;
    const float high = 1.0f - StartFramingMargin;
    auto inside = [&](const glm::vec3& world) {
        // A point behind the camera can still project into the 0..1 range, so depth is tested as
        // well.
        const glm::vec3 p = _camera->WorldToViewportPoint(world);
        return p.z > 0.0f && p.x >= low && p.x <= high && p.y >= low && p.y <= high;
    };
    float zoom = 1.0f;
    for (; zoom < MaxStartZoom; zoom += kZoomStep) {
        Place(focus, offset * zoom, glm::vec3(0.0f));
        if (inside(player + kPlayerMiddle) && inside(site + kSiteMiddle)) {
            break;
        }
    }
    // If no step fits both points the summed steps may end slightly past the limit; the result is
    // then MaxStartZoom.
    return std::min(zoom, MaxStartZoom);
}

// Starts the match view with a cut: both springs are snapped to the opening framing, so the camera
// does not glide in from the front end's pose.
void CameraView::EnterMatchView(const glm::vec3& target) {
    _following = true;
    _retargeting = false;
    _followed = _rig->GetTarget();
    _startPosition = target;
    _startFocus = target;
    _startZoom = 1.0f;
    glm::vec3 site(0.0f);
    // The site's height is replaced by the target's, so the focus stays level with the player:
    // target (0, 0, 0) and site (10, 3, 0) give (3.5, 0, 0). With no site found, the plain follow
    // values set above remain.
    if (_camera != nullptr && NearestSite(target, site)) {
        // Nearer the player than the site, as close as shows both.
        _startFocus = glm::mix(target, glm::vec3(site.x, target.y, site.z), kStartFocusTowardsSite);
        _startZoom = StartZoom(_startFocus, target, site);
    }
    _startFraming = true;
    _focus.Snap(_startFocus);
    _offset.Snap(_rig->scaleTargetPointPos * _rig->PlayerViewScale() * _startZoom);
}

void CameraView::Advance(float seconds) {
    if (_rig == nullptr) {
        return;
    }
    platform::Transform* target = _rig->GetTarget();
    if (_rig->m_Viewport != ViewPort::GameView || target == nullptr) {
        // Also makes the next return to the match view, or to a target, go through EnterMatchView
        // again with a fresh opening framing.
        _following = false;
        CopyReference();
        return;
    }
    const glm::vec3 at = target->Position();
    if (!_following) {
        EnterMatchView(at);
    }
    // A changed target ends the opening framing, which was built round the old one, and switches
    // to the slower RetargetSmoothTime.
    if (target != _followed) {
        _followed = target;
        _retargeting = true;
        _startFraming = false;
    }
    // Measured from where the target stood on entry, so small moves about the start keep the
    // opening framing.
    if (_startFraming && glm::distance(at, _startPosition) > StartFramingRelease) {
        _startFraming = false;
    }
    const glm::vec3 baseOffset = _rig->scaleTargetPointPos * _rig->PlayerViewScale();
    const glm::vec3 focus = _startFraming ? _startFocus : at;
    const glm::vec3 offset = baseOffset * (_startFraming ? _startZoom : 1.0f);
    const float followTime = _retargeting ? RetargetSmoothTime : FollowSmoothTime;
    // A zero-length frame leaves the springs alone, but Place still runs, so new angles and shake
    // show.
    if (seconds > 0.0f) {
        _focus.Step(focus, followTime, seconds);
        _offset.Step(offset, ZoomSmoothTime, seconds);
    }
    // Back to the quick follow once the focus is within 0.5 m of the new target.
    if (_retargeting && glm::distance(_focus.Value, at) < StartFramingRelease) {
        _retargeting = false;
    }
    platform::Transform* reference = _rig->CameraTransform();
    // The shake tween moves the rig camera's local position, so that position is the shake itself.
    // It is added after the springs, which would otherwise smooth it away.
    const glm::vec3 shake = reference != nullptr ? reference->LocalPosition() * _shakeScale : glm::vec3(0.0f);
    Place(_focus.Value, _offset.Value, shake);
}

}  // namespace arena
