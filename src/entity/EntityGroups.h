#pragma once

#include <string_view>
#include <vector>

#include "platform/entity/EntityGroupSettings.h"

namespace platform {
class EntityManager;
}  // namespace platform

namespace arena {

// The entity groups the game shows entities in.
struct EntityGroups {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view Effect = "Effect";
    static constexpr std::string_view Foods = "Foods";
    static constexpr std::string_view Bullet = "Bullet";
    static constexpr std::string_view Dino = "Dino";
    static constexpr std::string_view Crossbow = "Crossbow";
    static constexpr std::string_view Archer = "Archer";
    static constexpr std::string_view Prop = "Prop";
    static constexpr std::string_view Cap = "Cap";
    static constexpr std::string_view Theme = "Theme";
    static constexpr std::string_view GuideTips = "GuideTips";
    static constexpr std::string_view UIPlayer = "UIPlayer";

    // Every group with its pool, in registration order. Pools are sized for the busiest match (six camps, full
    // enemy waves) so a match does not destroy and rebuild instances.
    static std::vector<platform::EntityGroupSettings> Settings();
};

// Adds every group of EntityGroups::Settings() that the manager does not have yet; true when all exist afterwards.
bool RegisterEntityGroups(platform::EntityManager& manager);

}  // namespace arena
