/*
 * Translates between layer names and numbers by scanning one small constant table, and builds bit
 * masks on top of the name lookup.
 */
#include "platform/physics/PhysicsLayers.h"

#include <array>

namespace platform {

namespace {

constexpr std::array<PhysicsLayers::NamedLayer, 11> kLayers{{
    {"Default", PhysicsLayers::Default},
    {"TransparentFX", PhysicsLayers::TransparentFX},
    {"Ignore Raycast", PhysicsLayers::IgnoreRaycast},
    {"Water", PhysicsLayers::Water},
    {"UI", PhysicsLayers::UI},
    {"Ground", PhysicsLayers::Ground},
    {"Build", PhysicsLayers::Build},
    {"Foods", PhysicsLayers::Foods},
    {"SimulatedPhysics", PhysicsLayers::SimulatedPhysics},
    {"MenuScene", PhysicsLayers::MenuScene},
    {"MenuModel", PhysicsLayers::MenuModel},
}};

}  // namespace

// The returned span views static storage, so callers may keep it for the life of the program.
std::span<const PhysicsLayers::NamedLayer> PhysicsLayers::Named() {
    return kLayers;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    for (const auto& [layerName, layer] : kLayers) {
        if (layerName == name) {
            return layer;
        }
    }
    return -1;
}

std::string_view PhysicsLayers::LayerToName(int layer) {
    for (const auto& [layerName, number] : kLayers) {
        if (number == layer) {
            return layerName;
        }
    }
    return {};
}

// NameToLayer gives -1 for a name it doesn't find, and Bit turns that into 0. "Default" and
// "Water" together give 1 | 16 = 17; an empty list gives 0.
std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        mask |= Bit(NameToLayer(name));
    }
    return mask;
}

}  // namespace platform
