#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace arena {

class Camerafollow;

// What the player sees of a level. The rig's own camera stays the game's reference view (who stands on screen, at
// the reference size whatever the window), so neither the window nor this smoothing changes play. This camera
// copies the rig's camera in the front end's views; in the match view it frames the rig's target with a critically
// damped follow (no swing when the player turns, the same path at any frame rate) and opens on the player and the
// nearest build site besides the one it starts on.
class CameraView : public platform::Component {
public:
    static constexpr const char* ObjectName = "ViewCamera";
    // Follow of the target, of a new target (a guide pointer, the winner) and of the zoom. [Units: s]
    static constexpr float FollowSmoothTime = 0.18f;
    static constexpr float RetargetSmoothTime = 0.45f;
    static constexpr float ZoomSmoothTime = 0.35f;
    // The opening framing ends once the target has moved this far. [Units: m]
    static constexpr float StartFramingRelease = 0.5f;
    // Share of the view kept clear round the framed points at the opening. [Limit: 0..0.4]
    static constexpr float StartFramingMargin = 0.12f;
    static constexpr float MaxStartZoom = 2.0f;

    // Finds or makes the view of this rig in the rig's scene; from then on the rig's camera no longer draws.
    static CameraView& Attach(Camerafollow& rig);

    // Scales the rig's shake in the shown view (0 keeps the view still on hits).
    void SetShakeScale(float scale) { _shakeScale = scale; }
    platform::Camera* ShownCamera() const { return _camera; }
    platform::Camera* ReferenceCamera() const;
    Camerafollow* Rig() const { return _rig; }
    // The rig goes first when its scene is torn down.
    void ForgetRig() { _rig = nullptr; }

    // One frame of the shown view. [Units: s]
    void Advance(float seconds);

protected:
    void LateUpdate(float elapseSeconds) override { Advance(elapseSeconds); }
    void OnDestroy() override;

private:
    struct Spring {
        glm::vec3 Value{0.0f};
        glm::vec3 Velocity{0.0f};
        void Snap(const glm::vec3& to) {
            Value = to;
            Velocity = glm::vec3(0.0f);
        }
        void Step(const glm::vec3& target, float smoothTime, float seconds);
    };

    void CopyReference();
    void EnterMatchView(const glm::vec3& target);
    float StartZoom(const glm::vec3& focus, const glm::vec3& player, const glm::vec3& site);
    void Place(const glm::vec3& focus, const glm::vec3& offset, const glm::vec3& shake);
    bool NearestSite(const glm::vec3& from, glm::vec3& site) const;
    glm::quat MatchTurn() const;

    Camerafollow* _rig = nullptr;
    platform::Camera* _camera = nullptr;
    float _shakeScale = 1.0f;
    bool _following = false;
    const platform::Transform* _followed = nullptr;
    bool _retargeting = false;
    bool _startFraming = false;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _startFocus{0.0f};
    float _startZoom = 1.0f;
    Spring _focus;
    Spring _offset;
};

}  // namespace arena
