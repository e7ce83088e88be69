#pragma once

#include "actors/foods/FoodsFsm.h"

namespace arena {

// Kept for the state numbering; nothing enters it.
class FoodsSynthesis : public FoodsFsmState {};

}  // namespace arena
