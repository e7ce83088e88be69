#pragma once

namespace platform {
class ComponentRegistry;
}

namespace arena {

class MatchManagers;

// The shop's forms UI layouts may name: SkinUnlockForm. Names already registered are left as they are.
void RegisterShopUIComponents(platform::ComponentRegistry& uiRegistry);
// Points the result chain's skin calls at the skin progress manager.
void ConnectSkinProgressCalls(MatchManagers& managers);

}  // namespace arena
