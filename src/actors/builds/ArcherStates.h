#pragma once

#include "actors/builds/ArcherEntity.h"

namespace arena {

// Registers every archer state on the machine.
void AddArcherStates(ArcherFsm& fsm);

}  // namespace arena
