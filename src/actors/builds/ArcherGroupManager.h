#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace arena {

class DinoEntity;

// The standing points of one tower level's archers: each child of this object is one point.
class ArcherGroupManager : public platform::Component {
public:
    static constexpr const char* TypeName = "ArcherGroupManager";

    // Shows an archer of type archerId on every point, owned by the tower.
    void ShowArcher(int archerId, DinoEntity& owner);
};

}  // namespace arena
