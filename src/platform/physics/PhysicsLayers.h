#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace platform {

// The one table of named physics layers. A collider sits on one layer (0..31); masks are bit sets of layers.
class PhysicsLayers {
public:
    static constexpr int Count = 32;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Ground = 8;
    static constexpr int Build = 9;
    static constexpr int Foods = 10;
    static constexpr int SimulatedPhysics = 11;
    // The menu camera draws the home page and the shop model on these two.
    static constexpr int MenuScene = 13;
    static constexpr int MenuModel = 14;

    struct NamedLayer {
        std::string_view Name;
        int Layer = 0;
    };
    // Every named layer, by number (the table the asset loader maps layer names with).
    static std::span<const NamedLayer> Named();

    // -1 for a name that is not in the table.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one outside 0..31.
    static std::string_view LayerToName(int layer);
    // Bit set of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < Count ? (1u << static_cast<unsigned>(layer)) : 0u;
    }
};

}  // namespace platform
