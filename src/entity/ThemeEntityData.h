#pragma once

#include "entity/DefaultEntityData.h"

namespace arena {

// The scenery of a theme.
class ThemeEntityData : public DefaultEntityData {
public:
    using DefaultEntityData::DefaultEntityData;
};

}  // namespace arena
