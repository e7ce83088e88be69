#include "ui/shop/ShopComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/shop/ShopForm.h"

namespace arena {

void RegisterShopUIComponents(platform::ComponentRegistry& registry) {
    if (!registry.Has("ShopForm")) {
        registry.Register<ShopForm>("ShopForm");
    }
}

}  // namespace arena
