#pragma once

#include "actors/builds/CrossbowEntity.h"

namespace arena {

// Registers every crossbow state on the machine.
void AddCrossbowStates(CrossbowFsm& fsm);

}  // namespace arena
