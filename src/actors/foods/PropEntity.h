#pragma once

#include <any>
#include <string_view>

#include "actors/common/IProp.h"
#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"

namespace arena {

class PropEntityData;

// A pickup of group "Prop": grows in when shown, shrinks away when its ground time runs out, hides at once when
// a player takes it.
class PropEntity : public Entity, public IProp {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::PropEntity;
    static constexpr float ScaleTime = 0.3f;  // [Units: s]
    static constexpr float HiddenScale = 0.01f;

    PropEntityData* Data = nullptr;

    int GetPropId() override;
    void ColliderFadeBack() override;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool IsHiding() const { return _hide; }

private:
    bool _hide = false;
};

}  // namespace arena
