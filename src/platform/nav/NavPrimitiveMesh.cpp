/*
 * Turns simple shapes into world-space triangles for the navigation build. The generators lay out
 * corners in local space around the origin and hand them to one writer, which fixes the winding,
 * applies the object's transform and picks the area code. Slope is judged after the transform, so
 * tilting a box can make its top blocked or one of its sides walkable.
 */
#include "platform/nav/NavPrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int RoundSegments = 16;
constexpr int SphereRings = 8;
constexpr float Pi = 3.14159265358979f;

class PrimitiveWriter {
public:
    PrimitiveWriter(const glm::mat4& toWorld, unsigned char areaCode, float maxSlopeDegrees, NavGeometry& geometry)
        : m_ToWorld(toWorld),
          m_AreaCode(areaCode),
          m_MinNormalY(std::cos(glm::radians(maxSlopeDegrees))),
          m_Mirrored(glm::determinant(glm::mat3(toWorld)) < 0.0f),
          m_Geometry(geometry) {}

    // The shapes are convex around the local origin, so outward is away from it; the writer fixes the winding
    // instead of every generator getting it right. up forces the normal to +y (planes).
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, bool up = false) {
        const glm::vec3 normal = glm::cross(b - a, c - a);
        // Drops triangles with coinciding corners; the pole rows of a sphere produce them and rely
        // on this.
        if (glm::dot(normal, normal) <= 1e-12f) {
            return;
        }
        // a + b + c is three times the centroid, so its sign against the normal tells outward from
        // inward. A plane through the origin gives 0 there, hence the separate test on y: the
        // first triangle of a 2 by 2 plane has normal y = -4 and gets b and c swapped.
        const bool outward = up ? normal.y > 0.0f : glm::dot(normal, a + b + c) >= 0.0f;
        if (!outward) {
            std::swap(b, c);
        }
        glm::vec3 wa = Apply(a);
        glm::vec3 wb = Apply(b);
        glm::vec3 wc = Apply(c);
        // A mirroring transform reverses the winding fixed above; swapping once more keeps the
        // world normal outward.
        if (m_Mirrored) {
            std::swap(wb, wc);
        }
        const glm::vec3 worldNormal = glm::cross(wb - wa, wc - wa);
        const float length = glm::length(worldNormal);
        // Written as a negation so that a NaN length is rejected too, before the division below.
        if (!(length > 1e-9f)) {
            return;
        }
        // With a limit of 45 degrees the threshold is about 0.707: a 30 degree ramp (0.866) is
        // walkable, a 60 degree one (0.5) is blocked. Undersides have a negative y and are blocked
        // for limits below 90.
        const bool walkable = worldNormal.y / length >= m_MinNormalY;
        const unsigned char code = walkable ? m_AreaCode : NavGeometry::BlockedArea;
        m_Geometry.AddTriangle(m_Geometry.AddVertex(wa), m_Geometry.AddVertex(wb), m_Geometry.AddVertex(wc), code);
    }

    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, bool up = false) {
        Triangle(a, b, c, up);
        Triangle(a, c, d, up);
    }

private:
    glm::vec3 Apply(const glm::vec3& p) const { return glm::vec3(m_ToWorld * glm::vec4(p, 1.0f)); }

    glm::mat4 m_ToWorld;
    unsigned char m_AreaCode;
    float m_MinNormalY;
    bool m_Mirrored;
    NavGeometry& m_Geometry;
};

glm::vec3 Ring(float radius, float y, int i) {
    const float angle = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(RoundSegments);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

void WriteBox(PrimitiveWriter& w, const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    // Corners 0 to 3 go round the bottom, and corner i + 4 sits above corner i.
    const glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                            {-h.x, h.y, -h.z},  {h.x, h.y, -h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    w.Quad(p[4], p[5], p[6], p[7]);  // top
    w.Quad(p[0], p[1], p[2], p[3]);  // bottom
    w.Quad(p[0], p[1], p[5], p[4]);
    w.Quad(p[1], p[2], p[6], p[5]);
    w.Quad(p[2], p[3], p[7], p[6]);
    w.Quad(p[3], p[0], p[4], p[7]);
}

void WriteCylinder(PrimitiveWriter& w, float radius, float height, float topRadius) {
    const float y0 = -height * 0.5f;
    const float y1 = height * 0.5f;
    const glm::vec3 bottomCentre(0.0f, y0, 0.0f);
    const glm::vec3 topCentre(0.0f, y1, 0.0f);
    for (int i = 0; i < RoundSegments; ++i) {
        const glm::vec3 b0 = Ring(radius, y0, i);
        const glm::vec3 b1 = Ring(radius, y0, i + 1);
        const glm::vec3 t0 = Ring(topRadius, y1, i);
        const glm::vec3 t1 = Ring(topRadius, y1, i + 1);
        w.Triangle(bottomCentre, b0, b1);
        if (topRadius > 0.0f) {
            w.Triangle(topCentre, t0, t1);
            w.Quad(b0, b1, t1, t0);
        } else {
            w.Triangle(b0, b1, topCentre);
        }
    }
}

// A sphere (straight = 0) or a capsule: hemispheres pulled apart by straight along y.
void WriteRounded(PrimitiveWriter& w, float radius, float straight) {
    std::vector<std::vector<glm::vec3>> rings;
    for (int r = 0; r <= SphereRings; ++r) {
        const float polar = Pi * static_cast<float>(r) / static_cast<float>(SphereRings);
        float y = radius * std::cos(polar);
        // A capsule of diameter 1 and height 2 has radius 0.5 and straight 1: the equator lands at
        // y = 0.5, its copy at -0.5, and the poles at 1 and -1.
        y += (r <= SphereRings / 2 ? 0.5f : -0.5f) * straight;
        const float ringRadius = radius * std::sin(polar);
        std::vector<glm::vec3> ring;
        for (int i = 0; i <= RoundSegments; ++i) {
            ring.push_back(Ring(ringRadius, y, i));
        }
        rings.push_back(std::move(ring));
        if (r == SphereRings / 2 && straight > 0.0f) {
            // The equator twice: the straight part of a capsule.
            std::vector<glm::vec3> lower = rings.back();
            for (glm::vec3& p : lower) {
                p.y -= straight;
            }
            rings.push_back(std::move(lower));
        }
    }
    // In the pole rows one edge of each quad has no length, so the writer keeps one of its two
    // triangles.
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int i = 0; i < RoundSegments; ++i) {
            w.Quad(rings[r][i], rings[r][i + 1], rings[r + 1][i + 1], rings[r + 1][i]);
        }
    }
}

}  // namespace

bool AppendPrimitiveMesh(MeshPrimitive primitive, const glm::vec3& size, const glm::mat4& toWorld,
                         unsigned char areaCode, float maxSlopeDegrees, NavGeometry& geometry) {
    PrimitiveWriter writer(toWorld, areaCode, maxSlopeDegrees, geometry);
    const float radius = size.x * 0.5f;
    switch (primitive) {
        case MeshPrimitive::Plane: {
            const glm::vec3 h(size.x * 0.5f, 0.0f, size.z * 0.5f);
            writer.Quad({-h.x, 0.0f, -h.z}, {h.x, 0.0f, -h.z}, {h.x, 0.0f, h.z}, {-h.x, 0.0f, h.z}, true);
            return true;
        }
        case MeshPrimitive::Box:
            WriteBox(writer, size);
            return true;
        case MeshPrimitive::Cylinder:
            WriteCylinder(writer, radius, size.y, radius);
            return true;
        case MeshPrimitive::Cone:
            WriteCylinder(writer, radius, size.y, 0.0f);
            return true;
        case MeshPrimitive::Sphere:
            WriteRounded(writer, radius, 0.0f);
            return true;
        case MeshPrimitive::Capsule:
            // size.y is the full height with both caps; when it does not exceed the diameter the
            // result is a sphere.
            WriteRounded(writer, radius, std::max(0.0f, size.y - size.x));
            return true;
        case MeshPrimitive::Model:
            return false;
    }
    return false;
}

}  // namespace platform
