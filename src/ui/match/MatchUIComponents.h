#pragma once

namespace platform {
class ComponentRegistry;
}  // namespace platform

namespace arena {

// The in-match forms and widgets that layouts name by type; names already taken are left alone.
void RegisterMatchUIComponents(platform::ComponentRegistry& registry);

}  // namespace arena
