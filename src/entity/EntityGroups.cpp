#include "entity/EntityGroups.h"

#include <array>
#include <string>
#include <utility>

#include "platform/entity/EntityManager.h"

namespace arena {

namespace {

// Hidden instances kept per group. Foods dominate: every camp carries and stacks them and each tower level eats
// a pile. Bullets, archers and effects come in bursts from towers, crossbows and soldiers. The rest is a handful
// per camp or a single front-end model.
constexpr std::array<std::pair<std::string_view, int>, 14> kGroups{{
    {EntityGroups::Default, 64},
    {EntityGroups::Player, 8},
    {EntityGroups::Enemy, 64},
    {EntityGroups::Effect, 64},
    {EntityGroups::Foods, 512},
    {EntityGroups::Bullet, 128},
    {EntityGroups::Dino, 32},
    {EntityGroups::Crossbow, 16},
    {EntityGroups::Archer, 96},
    {EntityGroups::Prop, 16},
    {EntityGroups::Cap, 16},
    {EntityGroups::Theme, 4},
    {EntityGroups::GuideTips, 8},
    {EntityGroups::UIPlayer, 4},
}};

}  // namespace

std::vector<platform::EntityGroupSettings> EntityGroups::Settings() {
    std::vector<platform::EntityGroupSettings> settings;
    settings.reserve(kGroups.size());
    for (const auto& [name, capacity] : kGroups) {
        settings.push_back({std::string(name), capacity, 0});
    }
    return settings;
}

bool RegisterEntityGroups(platform::EntityManager& manager) {
    std::vector<platform::EntityGroupSettings> missing = EntityGroups::Settings();
    std::erase_if(missing,
                  [&](const platform::EntityGroupSettings& group) { return manager.HasEntityGroup(group.Name); });
    manager.AddEntityGroups(missing);
    for (const auto& [name, capacity] : kGroups) {
        if (!manager.HasEntityGroup(name)) {
            return false;
        }
    }
    return true;
}

}  // namespace arena
