#pragma once

namespace platform {
class ComponentRegistry;
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

// Registers the entity logics of foods, props, buffs and the pickup sensor. Names already there are kept.
void RegisterFoodsLogics(platform::EntityLogicRegistry& registry);
// Registers the scene components of the food module (the tutorial's pile). Names already there are kept.
void RegisterFoodsComponents(platform::ComponentRegistry& registry);
// Hands the game flow its per-match calls into the food and prop managers (scene-loaded set-up, the start
// batch, the clears in their fixed slots).
void RegisterFoodsMatchCalls();

}  // namespace arena
