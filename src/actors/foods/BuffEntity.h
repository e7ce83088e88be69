#pragma once

#include <any>
#include <string_view>

#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"
#include "entity/LogicRef.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class BuffEntityData;
class IFoodsCarrier;

// A buff running on a player: attached to it, applies its effect when shown and, when timed, holds it in the
// player's BuffManager until it expires. An instant buff only shows its visual for InstantShowTime.
class BuffEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::BuffEntity;
    static constexpr float InstantShowTime = 3.0f;  // [Units: s]

    BuffEntityData* Data = nullptr;

    // The buffed player while it is shown.
    IFoodsCarrier* Owner() const;
    bool IsVisualShown() const;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void SetVisual(bool show);

    LogicRef<IFoodsCarrier> _owner;
    platform::Transform* _childTransform = nullptr;
    bool _showTips = false;
    float _tipsInteval = 0.2f;  // [Units: s]
    float _tipsIntevalAdd = 0.0f;
    float _showTipsTime = 3.0f;  // [Units: s]
    bool _registered = false;
};

}  // namespace arena
