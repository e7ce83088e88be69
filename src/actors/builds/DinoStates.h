#pragma once

#include "actors/builds/DinoEntity.h"

namespace arena {

// Registers every tower state on the machine.
void AddDinoStates(DinoFsm& fsm);

}  // namespace arena
