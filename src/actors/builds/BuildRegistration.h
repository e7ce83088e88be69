#pragma once

namespace platform {
class ComponentRegistry;
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

// The scene components of build sites and markers, by type name, so level scenes can carry them.
void RegisterBuildComponents(platform::ComponentRegistry& registry);
// DinoEntity, ArcherEntity, CrossbowEntity and BulletEntity. Already registered names are left as they are.
void RegisterBuildLogics(platform::EntityLogicRegistry& registry);
// Hooks the build and crossbow managers into the level reader and the match clean-up order.
void RegisterBuildManagers();

}  // namespace arena
