#pragma once

namespace platform {
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

// Registers the player logics (players, render child, cap, weapon, menu model, helmet) under their names, and
// the roster managers' per-match clears with the game flow. Names already registered are left alone.
void RegisterPlayerLogics(platform::EntityLogicRegistry& registry);
void RegisterPlayerManagers();

}  // namespace arena
