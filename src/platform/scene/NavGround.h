#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Marks the object's mesh (and its children's) as navigation ground when a level's navmesh is built.
class NavGround : public Component {
public:
    bool Walkable = true;
    int Area = 0;  // area id for path costs [Limit: 0..63]

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
