#pragma once

namespace platform {
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

// Registers the entity logics of foods, props, buffs and the pickup sensor. Names already there are kept.
void RegisterFoodsLogics(platform::EntityLogicRegistry& registry);
// Hands the game flow its per-match calls into the food and prop managers (scene-loaded set-up, the start
// batch, the clears in their fixed slots).
void RegisterFoodsMatchCalls();

}  // namespace arena
