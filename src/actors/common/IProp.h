#pragma once

namespace arena {

// A prop on the ground that grants a buff to the player who touches it.
class IProp {
public:
    virtual ~IProp() = default;
    virtual int GetPropId() = 0;
    virtual void ColliderFadeBack() = 0;
};

}  // namespace arena
