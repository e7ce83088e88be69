#pragma once

namespace arena {

// Marks scene objects that sensors skip.
class IIgnore {
public:
    virtual ~IIgnore() = default;
};

}  // namespace arena
