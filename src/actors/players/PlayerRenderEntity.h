#pragma once

#include <string_view>

#include "entity/Entity.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace arena {

class CapEntity;
class PlayerEntity;
class PlayerRenderEntityData;

// The visual child of a player: the skin model with its animator, its helmet and (in championships) its bow.
class PlayerRenderEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "PlayerRenderEntity";

    virtual void InitMat();
    virtual void PlayAttrackAnim() {}

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // The helmet that finished showing; kept only while its type is still the wanted one.
    bool AcceptCap(CapEntity* cap, int capTypeId);
    void ForgetCap(CapEntity* cap);
    void RefreshCap(int id);

    platform::Animator* GetAnimator() const { return _animator; }
    platform::Transform* GetCappoint() const { return _cappoint; }
    CapEntity* GetCapEntity() const { return _capEntity; }
    PlayerEntity* Owner() const;

    PlayerRenderEntityData* Data = nullptr;

private:
    platform::Animator* _animator = nullptr;
    platform::Transform* _cappoint = nullptr;
    CapEntity* _capEntity = nullptr;
    int _weaponId = 0;
};

}  // namespace arena
