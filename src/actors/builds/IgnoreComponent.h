#pragma once

#include "actors/common/IIgnore.h"
#include "platform/scene/Component.h"

namespace arena {

// Marks a scene object that sensors skip.
class IgnoreComponent : public platform::Component, public IIgnore {
public:
    static constexpr const char* TypeName = "IgnoreComponent";
};

}  // namespace arena
