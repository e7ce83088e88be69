#pragma once

#include "entity/EntityData.h"
#include "entity/LogicRef.h"

namespace arena {

class UIPlayerEntity;

// The helmet of a menu player model.
class HelmetEntityData : public EntityData {
public:
    using EntityData::EntityData;

    LogicRef<UIPlayerEntity> Parent;
};

}  // namespace arena
