#pragma once

namespace arena {

class FoodsEntity;

// A food lying in the arena that a player's pickup sensor can take.
class IFood {
public:
    virtual ~IFood() = default;
    virtual bool CanUse() = 0;
    // The food entity behind this collider. Named with "Get" because a member cannot share its class's name
    // in C++, and the food entity class itself implements this interface.
    virtual FoodsEntity* GetFoodsEntity() = 0;
};

}  // namespace arena
