#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "actors/players/PlayerEntity.h"

namespace arena {

class CameraScaleEvent;

// The local player: steered by the virtual joystick, target of the follow camera, tops up food around itself.
class MyPlayerEntity : public PlayerEntity {
public:
    static constexpr std::string_view LogicTypeName = "MyPlayerEntity";
    // A drag must leave the press direction by more than this to start walking.
    static constexpr float DragThreshold = 0.1f;
    static constexpr float TopUpRange = 10.0f;  // [Units: m]
    static constexpr int TopUpCount = 20;

    ~MyPlayerEntity() override;

    void RigisterEvent() override;
    void UnRigisterEvent() override;
    void Move(float dt, float scale) override;
    using PlayerEntity::Move;
    void InitPlayerTipsUINode() override {}
    void CheckPlayerIncamera(float dt) override { (void)dt; }
    void InitFsm() override;
    virtual void RigisterJoystick();
    virtual void UnRigisterJoystick();

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Joystick listeners (direction x right, y up).
    void OnJoystickPressed(const glm::vec2& direction);
    void OnJoystickDragged(const glm::vec2& direction);
    void OnJoystickReleased(const glm::vec2& direction);
    void OnStartGame();
    void OnCameraScale(const CameraScaleEvent& e);

    // Every _checkFoodsInterval: 20 foods around the player when none lies within 10.
    void CheckHasFoods(float dt);

protected:
    glm::vec2 _oldPointPos{0.0f};
    float _checkFoodsInterval = 3.0f;
    float _cehckFoodsIntervalAdd = 0.0f;

private:
    std::uint64_t m_PressedId = 0;
    std::uint64_t m_DraggedId = 0;
    std::uint64_t m_ReleasedId = 0;
    bool m_JoystickRegistered = false;
};

}  // namespace arena
