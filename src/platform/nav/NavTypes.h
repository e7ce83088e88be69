#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// Bit i selects area i (the NavGround area ids 0..63). Areas 0..14 are told apart exactly; 15..63 count as one:
// a mask that takes any of them takes them all.
using NavAreaMask = std::uint64_t;
inline constexpr NavAreaMask NavAllAreas = ~NavAreaMask{0};

// Result of a nearest-point query.
struct NavMeshHit {
    glm::vec3 Position{0.0f};  // the point on the mesh [Units: m]
    float Distance = 0.0f;     // from the query point [Units: m]
    int Area = 0;              // area id of the polygon hit
    bool Hit = false;
};

// The walkable surface as triangles: three indices per triangle into Vertices, one area id per triangle.
// Vertices shared by neighbouring triangles appear once.
struct NavMeshTriangulation {
    std::vector<glm::vec3> Vertices;
    std::vector<int> Indices;
    std::vector<int> Areas;
};

enum class NavPathStatus {
    Complete,  // ends at the requested goal (or its nearest point on the mesh)
    Partial,   // the goal cannot be reached; ends at the reachable point closest to it
    Invalid,   // no mesh under the start or the goal
};

// Corner points of a path, start and end included.
struct NavMeshPath {
    std::vector<glm::vec3> Corners;
    NavPathStatus Status = NavPathStatus::Invalid;

    float Length() const {
        float length = 0.0f;
        for (std::size_t i = 1; i < Corners.size(); ++i) {
            length += glm::distance(Corners[i - 1], Corners[i]);
        }
        return length;
    }
};

}  // namespace platform
