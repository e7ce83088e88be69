/*
 * Ties the shop's classes to the names they are created by, and hooks the skin progress manager
 * into the match managers. Both register functions ask for a name before adding it, so they can
 * run again on the same registry, and a different class put under a name beforehand stays in
 * force.
 */
#include "ui/shop/ShopComponents.h"

#include <string>

#include "core/game/MatchManagers.h"
#include "platform/entity/EntityLogicRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/shop/ShopBackgroundEntity.h"
#include "ui/shop/ShopBricksEntity.h"
#include "ui/shop/ShopForm.h"
#include "ui/shop/ShopItemCellView.h"
#include "ui/shop/ShopItemRowCellView.h"
#include "ui/shop/ShopItemTypeRadioButton.h"
#include "ui/shop/SkinProgressManager.h"
#include "ui/shop/SkinUnlockForm.h"
#include "ui/shop/ThemeEntity.h"
#include "ui/shop/ThemeLevelItem.h"
#include "ui/shop/ThemeUI.h"

namespace arena {

void RegisterShopUIComponents(platform::ComponentRegistry& registry) {
    if (!registry.Has("ShopForm")) {
        registry.Register<ShopForm>("ShopForm");
    }
    if (!registry.Has("SkinUnlockForm")) {
        registry.Register<SkinUnlockForm>("SkinUnlockForm");
    }
    if (!registry.Has("ShopItemCellView")) {
        registry.Register<ShopItemCellView>("ShopItemCellView");
    }
    if (!registry.Has("ShopItemRowCellView")) {
        registry.Register<ShopItemRowCellView>("ShopItemRowCellView");
    }
    if (!registry.Has("ShopItemTypeRadioButton")) {
        registry.Register<ShopItemTypeRadioButton>("ShopItemTypeRadioButton");
    }
    if (!registry.Has("ThemeUI")) {
        registry.Register<ThemeUI>("ThemeUI");
    }
    if (!registry.Has("ThemeLevelItem")) {
        registry.Register<ThemeLevelItem>("ThemeLevelItem");
    }
}

void RegisterShopEntityLogics(platform::EntityLogicRegistry& registry) {
    // The key is the class's own constant, which the shop form also passes when it asks for the
    // background, so the two cannot drift apart.
    if (!registry.Has(std::string(ShopBackgroundEntity::LogicTypeName))) {
        registry.Register<ShopBackgroundEntity>(std::string(ShopBackgroundEntity::LogicTypeName));
    }
    if (!registry.Has(std::string(ShopBricksEntity::LogicTypeName))) {
        registry.Register<ShopBricksEntity>(std::string(ShopBricksEntity::LogicTypeName));
    }
    if (!registry.Has(ThemeEntity::LogicTypeName)) {
        registry.Register<ThemeEntity>(std::string(ThemeEntity::LogicTypeName));
    }
}

void ConnectSkinProgressCalls(MatchManagers& managers) {
    // Instance() is called inside the lambda, so the manager is looked up at each call and not
    // while connecting. The assignment replaces a call set here earlier.
    managers.RefreshPlayerSkinInfo = [] { return SkinProgressManager::Instance().RefreshPlayerSkinInfo(); };
    managers.AddRealProgress = [] { return SkinProgressManager::Instance().AddRealProgress(); };
}

}  // namespace arena
