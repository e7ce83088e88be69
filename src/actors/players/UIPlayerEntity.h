#pragma once

#include <string_view>

#include "entity/Entity.h"

namespace platform {
class Animator;
class Rigidbody;
class Transform;
}  // namespace platform

namespace arena {

class UIPlayerEntityData;

// The player model of the shop and home screens.
class UIPlayerEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "UIPlayerEntity";
    // The helmet id that means "no helmet".
    static constexpr int NoHelmetId = 12000;
    static constexpr float SpinDuration = 0.5f;  // [Units: s]

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void EquipHelmet(int itemId);
    void Hide();

    UIPlayerEntityData* Data = nullptr;
    platform::Transform* Cappoint = nullptr;

private:
    void HideChildEntities();

    platform::Rigidbody* _rb = nullptr;
    platform::Animator* _cachedAnimator = nullptr;
};

}  // namespace arena
