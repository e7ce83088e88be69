#include "core/level/GameViewPortComponent.h"

#include "core/camera/Camerafollow.h"
#include "core/level/LevelReader.h"

namespace arena {

void GameViewPortComponent::OnTriggerEnter(platform::Collider&) {
    Camerafollow* rig = LevelReader::Instance().CameraFollower;
    if (rig == nullptr) {
        return;
    }
    // Marked as a custom view, so asking for any preset afterwards applies that preset again.
    rig->m_Viewport = ViewPort::CustomView;
    rig->m_CahcedPort = ViewPort::CustomView;
    rig->CustomView(m_TargetPoint, m_RotationY, m_RotationX, m_RotationLerp, m_PositionLerp);
}

}  // namespace arena
