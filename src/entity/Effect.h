#pragma once

#include <string_view>

#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"
#include "entity/LogicRef.h"

namespace arena {

class EffectData;

// A timed visual effect: it follows an entity or a transform and hides itself after its keep time.
class Effect : public Entity {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::Effect;

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    EffectData* GetEffectData() const { return _effectData; }

private:
    void Follow();

    EffectData* _effectData = nullptr;  // the spawn data, kept alive by m_EntityData
    float _elapseSeconds = 0.0f;
    LogicRef<Entity> _cachedEntity;
};

}  // namespace arena
