#pragma once

#include <cstddef>
#include <vector>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavGeometry.h"

namespace platform {

// The voxelised tiles of the last few navigation builds. Voxelising is nearly all of a build's time, and every
// match of a level row is built from the very same ground, so a build from geometry and settings seen before
// takes the tiles from here. Keyed by the exact bits of both: a hit gives what voxelising would give.
class NavRasterCache {
public:
    // A tile with walkable layers, in the tile cache's own format.
    struct Tile {
        int X = 0;
        int Z = 0;
        std::vector<std::vector<unsigned char>> Layers;
    };

    explicit NavRasterCache(std::size_t capacity = 2) : m_Capacity(capacity) {}

    // The tiles in build order, or nullptr. Valid until the next Store.
    const std::vector<Tile>* Find(const NavGeometry& geometry, const NavBuildSettings& settings) const;
    // Forgets the least recently stored entry beyond the capacity.
    void Store(const NavGeometry& geometry, const NavBuildSettings& settings, std::vector<Tile> tiles);
    std::size_t EntryCount() const { return m_Entries.size(); }

private:
    struct Entry {
        NavGeometry Geometry;
        NavBuildSettings Settings;
        std::vector<Tile> Tiles;
    };

    std::size_t m_Capacity;
    std::vector<Entry> m_Entries;  // the latest last
};

}  // namespace platform
