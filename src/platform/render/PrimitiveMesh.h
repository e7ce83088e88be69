#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/MeshRenderer.h"

namespace platform {

struct MeshVertex {
    glm::vec3 Position{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    glm::vec2 Uv{0.0f};
};

// Triangles of one low-poly primitive that fits the unit cube [-0.5, 0.5]^3 (the plane lies at y = 0); a
// MeshRenderer's Size scales it. Faces wind counter-clockwise seen from outside, flat normals on the facets.
struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint16_t> Indices;

    // Radius of the sphere around the origin that holds every vertex.
    float BoundingRadius() const;
};

class PrimitiveMesh {
public:
    // Sides of the round primitives: low enough to read as low-poly, high enough to look round.
    static constexpr int RoundSegments = 16;

    // Model files have no loader yet; they stand in as a box of their size.
    static MeshData Build(MeshPrimitive primitive);
    static MeshData Box();
    static MeshData Plane();
    static MeshData Cylinder(int segments = RoundSegments);
    static MeshData Cone(int segments = RoundSegments);
    static MeshData Sphere(int segments = RoundSegments, int rings = RoundSegments / 2);
    static MeshData Capsule(int segments = RoundSegments, int rings = RoundSegments / 2);
};

}  // namespace platform
