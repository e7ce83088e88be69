#pragma once

#include "platform/ui/NavDirection.h"

namespace platform {

// What the keys do on forms, as abstract actions the input backend sends: the owner says whether the direction keys
// move the focus (a form other than the match's own screen is on top) or steer the key stick.
class IFormKeys {
public:
    virtual ~IFormKeys() = default;
    virtual bool TakesDirections() const = 0;
    virtual void Navigate(NavDirection direction) = 0;
    virtual void Submit() = 0;
    virtual void Back() = 0;
};

}  // namespace platform
