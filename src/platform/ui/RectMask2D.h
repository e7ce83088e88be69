#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Clips its subtree to its rectangle: nothing outside it is drawn or takes pointer input (scroll viewports).
class RectMask2D : public Component {};

}  // namespace platform
