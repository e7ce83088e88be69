#include "ui/shop/ShopComponents.h"

#include "core/game/MatchManagers.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/shop/ShopForm.h"
#include "ui/shop/SkinProgressManager.h"
#include "ui/shop/SkinUnlockForm.h"

namespace arena {

void RegisterShopUIComponents(platform::ComponentRegistry& registry) {
    if (!registry.Has("ShopForm")) {
        registry.Register<ShopForm>("ShopForm");
    }
    if (!registry.Has("SkinUnlockForm")) {
        registry.Register<SkinUnlockForm>("SkinUnlockForm");
    }
}

void ConnectSkinProgressCalls(MatchManagers& managers) {
    managers.RefreshPlayerSkinInfo = [] { return SkinProgressManager::Instance().RefreshPlayerSkinInfo(); };
    managers.AddRealProgress = [] { return SkinProgressManager::Instance().AddRealProgress(); };
}

}  // namespace arena
