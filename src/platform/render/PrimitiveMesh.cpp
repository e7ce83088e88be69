/*
 * Generates vertices and 16-bit indices for the unit-sized primitives. Build picks a shape, and
 * each shape function fills an empty mesh through the helpers below: quads for flat faces, single
 * triangles for the cone's facets, a lathe for curved sides and discs for caps. The helpers append
 * to the mesh and offset their indices by the vertices already there, so parts can be combined in
 * any order. They share no vertices with each other, which keeps edges between parts sharp.
 */
#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace platform {

namespace {

// The corners must run counter-clockwise as seen from the side the normal points to, starting at
// uv (0, 0). The quad is split along a-c into triangles a, b, c and a, c, d.
void AddQuad(MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
             const glm::vec3& normal) {
    // Indices have 16 bits, so a mesh can address at most 65536 vertices; past that the casts
    // would wrap round to earlier vertices.
    const auto base = static_cast<std::uint16_t>(mesh.Vertices.size());
    mesh.Vertices.push_back({a, normal, {0.0f, 0.0f}});
    mesh.Vertices.push_back({b, normal, {1.0f, 0.0f}});
    mesh.Vertices.push_back({c, normal, {1.0f, 1.0f}});
    mesh.Vertices.push_back({d, normal, {0.0f, 1.0f}});
    for (std::uint16_t i : {0, 1, 2, 0, 2, 3}) {
        mesh.Indices.push_back(static_cast<std::uint16_t>(base + i));
    }
}

void AddTriangle(MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // With counter-clockwise corners the cross product points outwards. The corners must not lie
    // on one line, because a zero vector cannot be normalized.
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<std::uint16_t>(mesh.Vertices.size());
    mesh.Vertices.push_back({a, normal, {0.5f, 1.0f}});
    mesh.Vertices.push_back({b, normal, {0.0f, 0.0f}});
    mesh.Vertices.push_back({c, normal, {1.0f, 0.0f}});
    for (std::uint16_t i : {0, 1, 2}) {
        mesh.Indices.push_back(static_cast<std::uint16_t>(base + i));
    }
}

// An angle of 0 gives (radius, y, 0) and a quarter turn gives (0, y, -radius).
glm::vec3 Ring(float angle, float radius, float y) {
    // Angles run from +x towards -z so that ring order is counter-clockwise seen from above (+y).
    return glm::vec3(std::cos(angle) * radius, y, -std::sin(angle) * radius);
}

// A round surface by profile: points (radius, y) from the bottom to the top, smooth normals around.
void AddLathe(MeshData& mesh, const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& normals,
              int segments) {
    const auto base = static_cast<std::uint16_t>(mesh.Vertices.size());
    // The first column is repeated at the end so that u can run up to 1 at the seam instead of
    // jumping back to 0 within the last segment.
    const int columns = segments + 1;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        for (int s = 0; s <= segments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 position = Ring(angle, profile[row].x, profile[row].y);
            // A profile normal is (outward, up), so the same turn that places the point also aims
            // its normal. It may have any length, and a zero one becomes straight up.
            glm::vec3 normal = Ring(angle, normals[row].x, normals[row].y);
            normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : glm::vec3(0.0f, 1.0f, 0.0f);
            // v is the row's share of the profile, which therefore needs at least two points to
            // avoid a division by zero.
            mesh.Vertices.push_back({position,
                                     normal,
                                     {static_cast<float>(s) / static_cast<float>(segments),
                                      static_cast<float>(row) / static_cast<float>(profile.size() - 1)}});
        }
    }
    for (std::size_t row = 0; row + 1 < profile.size(); ++row) {
        for (int s = 0; s < segments; ++s) {
            const auto i0 = static_cast<std::uint16_t>(base + row * columns + s);
            const auto i1 = static_cast<std::uint16_t>(i0 + 1);
            const auto i2 = static_cast<std::uint16_t>(i0 + columns);
            const auto i3 = static_cast<std::uint16_t>(i2 + 1);
            // i2 and i3 lie one row above i0 and i1, and this order faces outwards. With 16
            // segments a row has 17 vertices, so the first cell gives triangles 0, 1, 18 and 0,
            // 18, 17.
            mesh.Indices.insert(mesh.Indices.end(), {i0, i1, i3, i0, i3, i2});
        }
    }
}

void AddDisc(MeshData& mesh, float y, float radius, bool up, int segments) {
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const auto centre = static_cast<std::uint16_t>(mesh.Vertices.size());
    mesh.Vertices.push_back({glm::vec3(0.0f, y, 0.0f), normal, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 p = Ring(angle, radius, y);
        // The uv is a flat projection of the disc seen from above. It spans exactly 0 to 1 for a
        // radius of 0.5, which the callers here use.
        mesh.Vertices.push_back({p, normal, {0.5f + p.x, 0.5f - p.z}});
    }
    for (int s = 0; s < segments; ++s) {
        const auto a = static_cast<std::uint16_t>(centre + 1 + s);
        const auto b = static_cast<std::uint16_t>(a + 1);
        // Rim points run counter-clockwise seen from above, so a disc facing down swaps them to be
        // counter-clockwise from below.
        if (up) {
            mesh.Indices.insert(mesh.Indices.end(), {centre, a, b});
        } else {
            mesh.Indices.insert(mesh.Indices.end(), {centre, b, a});
        }
    }
}

}  // namespace

// Measured from the origin, not from the middle of the vertices: the unit box gives about 0.866,
// half its diagonal. An empty mesh gives 0.
float MeshData::BoundingRadius() const {
    float radius = 0.0f;
    for (const MeshVertex& vertex : Vertices) {
        radius = std::max(radius, glm::length(vertex.Position));
    }
    return radius;
}

MeshData PrimitiveMesh::Build(MeshPrimitive primitive) {
    switch (primitive) {
        case MeshPrimitive::Plane:
            return Plane();
        case MeshPrimitive::Cylinder:
            return Cylinder();
        case MeshPrimitive::Cone:
            return Cone();
        case MeshPrimitive::Sphere:
            return Sphere();
        case MeshPrimitive::Capsule:
            return Capsule();
        case MeshPrimitive::Box:
        case MeshPrimitive::Model:
            break;
    }
    return Box();
}

MeshData PrimitiveMesh::Box() {
    MeshData mesh;
    const float h = 0.5f;
    AddQuad(mesh, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    AddQuad(mesh, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    AddQuad(mesh, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    AddQuad(mesh, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    AddQuad(mesh, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    AddQuad(mesh, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return mesh;
}

MeshData PrimitiveMesh::Plane() {
    MeshData mesh;
    const float h = 0.5f;
    // A single face towards +y, with no underside: with back faces culled it vanishes when seen
    // from below.
    AddQuad(mesh, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}, {0, 1, 0});
    return mesh;
}

MeshData PrimitiveMesh::Cylinder(int segments) {
    MeshData mesh;
    // The side's normals are horizontal and the caps bring their own rim vertices, so the rim
    // shades as a hard edge. At 16 segments that makes 34 side and 36 cap vertices.
    AddLathe(mesh, {{0.5f, -0.5f}, {0.5f, 0.5f}}, {{1.0f, 0.0f}, {1.0f, 0.0f}}, segments);
    AddDisc(mesh, 0.5f, 0.5f, true, segments);
    AddDisc(mesh, -0.5f, 0.5f, false, segments);
    return mesh;
}

MeshData PrimitiveMesh::Cone(int segments) {
    MeshData mesh;
    // Each side is a triangle with its own three vertices, so the cone is shaded in flat facets,
    // unlike the cylinder's smooth side.
    for (int s = 0; s < segments; ++s) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
        AddTriangle(mesh, glm::vec3(0.0f, 0.5f, 0.0f), Ring(a0, 0.5f, -0.5f), Ring(a1, 0.5f, -0.5f));
    }
    AddDisc(mesh, -0.5f, 0.5f, false, segments);
    return mesh;
}

MeshData PrimitiveMesh::Sphere(int segments, int rings) {
    MeshData mesh;
    std::vector<glm::vec2> profile;
    for (int r = 0; r <= rings; ++r) {
        // phi climbs from -90 to +90 degrees, the bottom-to-top order the lathe's winding relies
        // on. With 8 rings the step is 22.5 degrees.
        const float phi = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        profile.emplace_back(0.5f * std::cos(phi), 0.5f * std::sin(phi));
    }
    // On a sphere around the origin a point's own direction is its normal; the lathe brings it to
    // unit length.
    std::vector<glm::vec2> normals = profile;
    AddLathe(mesh, profile, normals, segments);
    return mesh;
}

MeshData PrimitiveMesh::Capsule(int segments, int rings) {
    // Unit height, unit diameter: two hemispheres of radius 0.25 vertically squeezed would look wrong, so the
    // caps are quarter-height spheres of radius 0.5 scaled to 0.25 in y and the middle is straight.
    MeshData mesh;
    std::vector<glm::vec2> profile;
    std::vector<glm::vec2> normals;
    // Each cap gets half of the rings but never fewer than two, so a small ring count still leaves
    // a rounded end.
    const int half = std::max(rings / 2, 2);
    for (int r = 0; r <= half; ++r) {
        const float phi =
            -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(r) / static_cast<float>(half);
        profile.emplace_back(0.5f * std::cos(phi), -0.25f + 0.25f * std::sin(phi));
        // Squeezing the cap in y tilts its normals: for half-axes 0.5 and 0.25 the normal runs
        // along (cos / 0.5, sin / 0.25), the same direction as (0.5 cos, sin).
        normals.emplace_back(std::cos(phi) * 0.5f, std::sin(phi));
    }
    // The upper cap starts again at its widest point. The lathe joins that row at y 0.25 to the
    // last one at y -0.25, which forms the straight middle.
    for (int r = 0; r <= half; ++r) {
        const float phi = glm::half_pi<float>() * static_cast<float>(r) / static_cast<float>(half);
        profile.emplace_back(0.5f * std::cos(phi), 0.25f + 0.25f * std::sin(phi));
        normals.emplace_back(std::cos(phi) * 0.5f, std::sin(phi));
    }
    AddLathe(mesh, profile, normals, segments);
    return mesh;
}

}  // namespace platform
