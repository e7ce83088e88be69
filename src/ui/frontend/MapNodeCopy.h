#pragma once

#include <string>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace arena {

// Copies a piece of the map's scenery (an island, a path dot) under a parent: names, layers, active flags, local
// placement, meshes and 3D texts, with all children. Nothing else is copied: the map's scenery carries no other
// component.
class MapNodeCopy {
public:
    static platform::GameObject& Copy(const platform::GameObject& source, platform::Transform& parent,
                                      std::string name);
};

}  // namespace arena
