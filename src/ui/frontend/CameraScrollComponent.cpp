/*
 * Turns the vertical position of a scroll view into the depth of the map camera node, leaving x
 * and y as they were at set-up. Set-up needs both the node and the scroll view, so Begin is tried
 * again from Start, from scroll changes and from SetScrollValue until it succeeds. After that the
 * scroll view's change event drives the camera.
 */
#include "ui/frontend/CameraScrollComponent.h"

#include <algorithm>
#include <cmath>

#include "core/level/TransformDataManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace arena {

bool CameraScrollComponent::ReadFields(platform::ComponentFields& fields) {
    fields.Read("Min", Min);
    fields.Read("Max", Max);
    return true;
}

void CameraScrollComponent::Awake() {
    ScrollView = GetGameObject().GetComponent<platform::ScrollRect>();
    if (ScrollView == nullptr) {
        platform::Log::Error("The map touch area '{0}' has no scroll view; the map cannot scroll.",
                             GetGameObject().Name());
    }
}

void CameraScrollComponent::Start() {
    Begin();
}

bool CameraScrollComponent::Begin() {
    if (_begun) {
        return true;
    }
    platform::Transform* node = CameraNode();
    if (node == nullptr || ScrollView == nullptr) {
        return false;
    }
    const glm::vec3 at = node->LocalPosition();
    // Set only here, so a later change of Min does not move the lower end. With the default Min of
    // 10 it lies at 10 - 10 = 0.
    _minPosition = glm::vec3(at.x, at.y, Min - MinMargin);
    _maxPosition = glm::vec3(at.x, at.y, Max);
    _listener = ScrollView->OnValueChanged.Add(
        [this](const glm::vec2&) { OnScrollValueChanged(ScrollView->VerticalNormalizedPosition()); });
    _begun = true;
    return true;
}

void CameraScrollComponent::OnDestroy() {
    if (_begun && ScrollView != nullptr) {
        ScrollView->OnValueChanged.Remove(_listener);
    }
}

platform::Transform* CameraScrollComponent::CameraNode() const {
    return TransformDataManager::Instance().MapCameraNode();
}

void CameraScrollComponent::OnScrollValueChanged(float value) {
    platform::Transform* node = CameraNode();
    // Begin stays true once it has succeeded, even if the node is gone later, hence the separate
    // null test. A value within 0.00001 of 1 leaves the camera where it is.
    if (!Begin() || node == nullptr || std::abs(1.0f - value) < 0.00001f) {
        return;
    }
    _maxPosition.z = Max;
    // With a lower end of 10 and Max 100, a value of 0.5 gives start 15 and end 100, so depth
    // 57.5. Past the top, 1.1 gives t = 1 and end 110, letting the camera overshoot with the
    // scroll.
    const float start = value < 1.0f ? (std::abs(value) + 1.0f) * _minPosition.z : _minPosition.z;
    const float end = value > 1.0f ? value * Max : Max;
    const float t = std::clamp(value, 0.0f, 1.0f);
    const glm::vec3 from(_minPosition.x, _minPosition.y, start);
    const glm::vec3 to(_maxPosition.x, _maxPosition.y, end);
    node->SetLocalPosition(from + (to - from) * t);
}

void CameraScrollComponent::SetMaxRange(float max) {
    Max = max;
    if (ScrollView != nullptr && ScrollView->Content != nullptr) {
        // Min 10 and Max 100 give (100 - 10) * 50 = 4500 pixels.
        ScrollView->Content->SizeDelta = glm::vec2(0.0f, (Max - Min) * PixelsPerMetre);
    }
    // The scroll view has no bar of its own; its whole length stands for the bar.
    if (platform::Transform* node = CameraNode()) {
        // A node at depth 55 with Max 100 and Min 10 gives 55 / 110 = 0.5.
        SetScrollValue(node->LocalPosition().z / (std::abs(Max) + std::abs(Min)));
    }
}

void CameraScrollComponent::SetScrollValue(float value) {
    // Success also guarantees that ScrollView is not null, which the lines below rely on.
    if (!Begin()) {
        return;
    }
    const float before = ScrollView->VerticalNormalizedPosition();
    ScrollView->SetVerticalNormalizedPosition(value);
    // Setting the position it already has raises no change; the camera follows the value all the same.
    if (ScrollView->VerticalNormalizedPosition() == before) {
        OnScrollValueChanged(ScrollView->VerticalNormalizedPosition());
    }
}

float CameraScrollComponent::ScrollValue() const {
    return ScrollView != nullptr ? ScrollView->VerticalNormalizedPosition() : 0.0f;
}

}  // namespace arena
