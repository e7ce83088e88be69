#pragma once

#include "platform/scene/Component.h"
#include "types/CampType.h"

namespace arena {

// Sits on a text that names a camp's player, so a palette change can repaint it and put the camp's shape in
// front of it (or take it away).
class CampNameMark : public platform::Component {
public:
    CampType Camp = CampType::Public;
};

}  // namespace arena
