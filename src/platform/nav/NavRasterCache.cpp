/*
 * Remembers voxelised tiles and finds them again by comparing the whole geometry in a linear scan.
 * The entry vector doubles as the age order: new entries go to the back and the front one is
 * evicted, while a lookup does not refresh an entry's age.
 */
#include "platform/nav/NavRasterCache.h"

#include <cstring>

namespace platform {

namespace {

template <typename T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // The empty test keeps null data pointers away from memcmp. Comparing bits makes 0.0 and -0.0
    // differ, which costs no more than a missed hit.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameBits(const glm::vec3& a, const glm::vec3& b) {
    return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0;
}

bool SameGround(const NavGeometry& a, const NavGeometry& b) {
    return SameBits(a.Vertices, b.Vertices) && SameBits(a.Triangles, b.Triangles) &&
           SameBits(a.AreaCodes, b.AreaCodes) && SameBits(a.BoundsMin, b.BoundsMin) &&
           SameBits(a.BoundsMax, b.BoundsMax);
}

}  // namespace

const std::vector<NavRasterCache::Tile>* NavRasterCache::Find(const NavGeometry& geometry,
                                                              const NavBuildSettings& settings) const {
    for (const Entry& entry : m_Entries) {
        if (entry.Settings == settings && SameGround(entry.Geometry, geometry)) {
            return &entry.Tiles;
        }
    }
    return nullptr;
}

void NavRasterCache::Store(const NavGeometry& geometry, const NavBuildSettings& settings, std::vector<Tile> tiles) {
    if (m_Capacity == 0) {
        return;
    }
    // Removing the old entry first keeps each key unique and makes the replacement the latest.
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        if (it->Settings == settings && SameGround(it->Geometry, geometry)) {
            m_Entries.erase(it);
            break;
        }
    }
    if (m_Entries.size() >= m_Capacity) {
        m_Entries.erase(m_Entries.begin());
    }
    m_Entries.push_back(Entry{geometry, settings, std::move(tiles)});
}

}  // namespace platform
