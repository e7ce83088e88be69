#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

namespace arena {

// The success form's multiplier bar: a pointer swings left and right across coloured bands, and the band under it
// is the multiplier a video would grant. The form drives it; the phase carries over from one opening to the next.
class TurntableUI : public platform::Component {
public:
    void OnOpen();
    void OnUpdate(float dt);
    void OnClose() {}
    void StopTurntable() { _move = false; }
    std::int32_t GetMultiple() const;

    bool IsMoving() const { return _move; }
    // The pointer's offset from the bar's centre. [Units: layout units]
    float CurValue() const { return _curValue; }
    // Puts the pointer at an offset (a stopped bar keeps it there).
    void SetCurValue(float value);

private:
    void PlacePointer();

    bool _move = true;
    // Band edges as distances from the centre, and the multiplier of each band. [Units: layout units]
    std::array<std::int32_t, 4> _rangeSize{17, 35, 103, 172};
    std::array<std::int32_t, 4> _rangeMultiple{5, 4, 3, 2};
    platform::Transform* _pointer = nullptr;
    float _maxRange = 239.0f;  // [Units: layout units] amplitude of the swing
    float _rot = 0.0f;         // [Units: rad]
    float _moveSpeed = 2.0f;   // [Units: rad/s]
    float _curValue = 0.0f;    // [Units: layout units]
};

}  // namespace arena
