#pragma once

namespace platform {
class ComponentRegistry;
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

// The in-match forms and widgets that layouts name by type; names already taken are left alone.
void RegisterMatchUIComponents(platform::ComponentRegistry& registry);
// The in-match entity logics of this module (the guide pointer); names already taken are left alone.
void RegisterMatchUIEntityLogics(platform::EntityLogicRegistry& registry);

}  // namespace arena
