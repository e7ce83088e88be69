/*
 * Swings a pointer along a sine wave and turns its distance from the centre into a multiplier.
 * OnUpdate advances the phase while the bar moves, and GetMultiple reads the offset that was
 * placed last.
 */
#include "ui/frontend/TurntableUI.h"

#include <cmath>
#include <cstddef>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace arena {

void TurntableUI::OnOpen() {
    _move = true;
    _pointer = GetTransform().Find("Pointer");
    if (_pointer == nullptr) {
        platform::Log::Error("Turntable has no child 'Pointer'.");
    }
}

void TurntableUI::OnUpdate(float dt) {
    if (!_move) {
        return;
    }
    // At 2 rad/s a full swing between -239 and 239 takes about 3.14 s.
    _rot += _moveSpeed * dt;
    _curValue = std::sin(_rot) * _maxRange;
    PlacePointer();
}

void TurntableUI::SetCurValue(float value) {
    _curValue = value;
    PlacePointer();
}

void TurntableUI::PlacePointer() {
    if (_pointer != nullptr) {
        glm::vec3 position = _pointer->LocalPosition();
        position.x = _curValue;
        _pointer->SetLocalPosition(position);
    }
}

std::int32_t TurntableUI::GetMultiple() const {
    // The bands mirror around the centre. An offset of -50 becomes 50, falls in [35, 103) and
    // gives index 1, multiplier 4; below 17 no range matches, so index 0 stays and gives 5.
    const float a = std::fabs(_curValue);
    const std::size_t n = _rangeSize.size();
    std::size_t index = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (static_cast<float>(_rangeSize[i]) <= a && a < static_cast<float>(_rangeSize[i + 1])) {
            index = i;
        }
    }
    if (a >= static_cast<float>(_rangeSize[n - 1])) {
        index = n - 1;
    }
    return _rangeMultiple[index];
}

}  // namespace arena
