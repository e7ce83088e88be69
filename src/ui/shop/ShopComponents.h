#pragma once

namespace platform {
class ComponentRegistry;
}

namespace arena {

// The shop's form and widgets, by the type names the layouts use.
void RegisterShopUIComponents(platform::ComponentRegistry& registry);

}  // namespace arena
