#include "app/components/GameComponents.h"

#include "actors/builds/BuildRegistration.h"
#include "actors/enemies/EnemyRegistration.h"
#include "actors/foods/FoodsModule.h"
#include "ads/ADTipsComponent.h"
#include "ads/AgeTipComponent.h"
#include "core/camera/Camerafollow.h"
#include "core/level/GameViewPortComponent.h"
#include "platform/assets/AssetLoader.h"
#include "platform/nav/NavComponents.h"
#include "platform/ui/UIComponents.h"
#include "sdk/OrvHomeView.h"
#include "ui/frontend/FrontendComponents.h"
#include "ui/match/MatchUIComponents.h"
#include "ui/shop/ShopComponents.h"

namespace arena {

void RegisterGameComponents(platform::AssetLoader& loader) {
    platform::ComponentRegistry& registry = loader.Components();
    // The UI manager registers the widgets itself when it is made first; a second registration would only log.
    if (!registry.Has("Canvas")) {
        platform::RegisterUIComponents(registry);
    }
    if (!registry.Has("NavMeshAgent")) {
        platform::RegisterNavComponents(registry);
    }
    // Each leaves names already taken alone.
    RegisterBuildComponents(registry);
    RegisterEnemyComponents(registry);
    RegisterFoodsComponents(registry);
    RegisterMatchUIComponents(registry);
    RegisterShopUIComponents(registry);
    if (registry.Has("Camerafollow")) {
        return;
    }
    RegisterFrontendUIComponents(registry);
    RegisterShopUIComponents(registry);
    // The ad and SDK widgets of the screens: the countdown to the next interstitial, the age notice and the
    // compliance corner.
    registry.Register<ADTipsComponent>("ADTipsComponent");
    registry.Register<AgeTipComponent>("AgeTipComponent");
    registry.Register<OrvSDK::OrvHomeView>("OrvHomeView");
    registry.Register<Camerafollow>("Camerafollow");
    registry.Register<GameViewPortComponent>("GameViewPortComponent");
}

}  // namespace arena
