#pragma once

#include <string_view>

namespace platform {
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

// Names under which the game's entity logics are registered in the entity manager's logic registry. The spawning
// helpers choose logics by these names, so a logic only has to be registered once by the module that defines it;
// a logic class declares its own name as `static constexpr std::string_view LogicTypeName`.
struct EntityLogicTypes {
    static constexpr std::string_view AIPlayerEntity = "AIPlayerEntity";
    static constexpr std::string_view MyPlayerEntity = "MyPlayerEntity";
    static constexpr std::string_view MyPlayerChampEntity = "MyPlayerChampEntity";
    static constexpr std::string_view ArcherEnemyEntity = "ArcherEnemyEntity";
    static constexpr std::string_view MeleeEntity = "MeleeEntity";
    static constexpr std::string_view Effect = "Effect";
    static constexpr std::string_view UIPlayerEntity = "UIPlayerEntity";
    static constexpr std::string_view FoodsEntity = "FoodsEntity";
    static constexpr std::string_view BulletEntity = "BulletEntity";
    static constexpr std::string_view DinoEntity = "DinoEntity";
    static constexpr std::string_view CrossbowEntity = "CrossbowEntity";
    static constexpr std::string_view ArcherEntity = "ArcherEntity";
    static constexpr std::string_view PropEntity = "PropEntity";
    static constexpr std::string_view CapEntity = "CapEntity";
    static constexpr std::string_view WeaponEntity = "WeaponEntity";
    static constexpr std::string_view ThemeEntity = "ThemeEntity";
    static constexpr std::string_view GuideEntity = "GuideEntity";
    static constexpr std::string_view AttentionEntity = "AttentionEntity";
    static constexpr std::string_view CoinUIEntity = "CoinUIEntity";
    static constexpr std::string_view BuffEntity = "BuffEntity";
    static constexpr std::string_view CollectEntity = "CollectEntity";
    static constexpr std::string_view PlayerRenderEntity = "PlayerRenderEntity";
    static constexpr std::string_view HelmetEntity = "HelmetEntity";
    static constexpr std::string_view CastleEntity = "CastleEntity";
    static constexpr std::string_view MapRewardBoxEntity = "MapRewardBoxEntity";
    static constexpr std::string_view ShopBricksEntity = "ShopBricksEntity";
    static constexpr std::string_view ShopBackgroundEntity = "ShopBackgroundEntity";
};

// Registers the logics this module defines (Effect). Already registered names are left as they are.
void RegisterEntityLogics(platform::EntityLogicRegistry& registry);

}  // namespace arena
