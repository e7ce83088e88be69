#pragma once

#include <glm/glm.hpp>

#include "platform/nav/NavGeometry.h"
#include "platform/scene/MeshRenderer.h"

namespace platform {

// Appends a renderer primitive, centred on its object's origin (a plane lies in its object's xz plane), as
// triangles transformed by toWorld. Faces wound counter-clockwise seen from outside. Walkable faces get
// areaCode, faces steeper than maxSlopeDegrees get NavGeometry::BlockedArea. Returns false for shapes it cannot
// triangulate (model files).
bool AppendPrimitiveMesh(MeshPrimitive primitive, const glm::vec3& size, const glm::mat4& toWorld,
                         unsigned char areaCode, float maxSlopeDegrees, NavGeometry& geometry);

}  // namespace platform
