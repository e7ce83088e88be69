#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "entity/SingletonMono.h"

namespace platform {
class INavQuery;
}  // namespace platform

namespace arena {

// Random positions on the walkable ground of the loaded level, through the navigation queries of GameEntry::Nav.
class RandomPosTools : public SingletonMono<RandomPosTools> {
public:
    // Filled only by InitCachedPos.
    std::vector<glm::vec3> CachedRandomPos;

    // Sets the layer masks ("Ground", "Build", "Default"); called when a level scene has loaded.
    void Init();
    // A random point on a random triangle of the navigation mesh. Without a mesh: the origin and an error.
    glm::vec3 GetPos() const;
    // The mesh has a point within 1 m of pos (any area).
    bool IsGround(const glm::vec3& pos) const;
    // Fills CachedRandomPos with _cachedCount points of the ground square, retrying misses; gives up (with the
    // warning "Layer Ground is null") after _logCount misses.
    void InitCachedPos();
    void ClearAllCached() override;

    std::uint32_t LayerMask() const { return _layerMask; }
    std::uint32_t LayerMaskBuild() const { return _layerMaskBuild; }
    std::uint32_t LayerMaskDefault() const { return _layerMaskDefault; }

private:
    static platform::INavQuery* Nav();

    int _logCount = 1000;
    int _cachedCount = 30;
    std::uint32_t _layerMask = 0;
    std::uint32_t _layerMaskBuild = 0;
    std::uint32_t _layerMaskDefault = 0;
    glm::ivec2 _size{48, 48};  // half extents of the square InitCachedPos draws from [Units: m]
};

}  // namespace arena
