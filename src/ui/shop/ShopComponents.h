#pragma once

namespace platform {
class ComponentRegistry;
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

class MatchManagers;

// The shop's forms and widgets, by the type names the layouts use. Names already registered are left as they are.
void RegisterShopUIComponents(platform::ComponentRegistry& registry);
// The shop's background and its wooden pieces, and the theme scenery; names already registered are left as they are.
void RegisterShopEntityLogics(platform::EntityLogicRegistry& registry);
// Points the result chain's skin calls at the skin progress manager.
void ConnectSkinProgressCalls(MatchManagers& managers);

}  // namespace arena
