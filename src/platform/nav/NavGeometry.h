#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace platform {

// Triangles in world space that the mesh is voxelised from. Area codes: 0 blocks walking (walls, steep faces,
// non-walkable ground), 1..63 walk on area id code - 1.
struct NavGeometry {
    std::vector<glm::vec3> Vertices;
    std::vector<int> Triangles;            // three vertex indices each
    std::vector<unsigned char> AreaCodes;  // one per triangle
    glm::vec3 BoundsMin{0.0f};
    glm::vec3 BoundsMax{0.0f};

    static constexpr unsigned char BlockedArea = 0;
    static unsigned char AreaCode(int area) {
        return static_cast<unsigned char>(area < 0 ? 1 : (area > 62 ? 63 : area + 1));
    }

    bool Empty() const { return Triangles.empty(); }
    int TriangleCount() const { return static_cast<int>(Triangles.size() / 3); }
    bool HasWalkable() const {
        for (unsigned char code : AreaCodes) {
            if (code != BlockedArea) {
                return true;
            }
        }
        return false;
    }

    int AddVertex(const glm::vec3& v) {
        if (Vertices.empty()) {
            BoundsMin = BoundsMax = v;
        } else {
            BoundsMin = glm::min(BoundsMin, v);
            BoundsMax = glm::max(BoundsMax, v);
        }
        Vertices.push_back(v);
        return static_cast<int>(Vertices.size() - 1);
    }
    void AddTriangle(int a, int b, int c, unsigned char areaCode) {
        Triangles.insert(Triangles.end(), {a, b, c});
        AreaCodes.push_back(areaCode);
    }
};

}  // namespace platform
