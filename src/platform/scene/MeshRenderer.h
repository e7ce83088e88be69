#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

enum class MeshPrimitive { Box, Cylinder, Cone, Sphere, Capsule, Plane, Model };

// A low-poly primitive (or a model file) with its material colour slots. The renderer reads it; the game only
// swaps colours and visibility.
class MeshRenderer : public Component {
public:
    MeshPrimitive Primitive = MeshPrimitive::Box;
    // Extents of the primitive [Units: m] [Limit: >= 0]; cylinder, cone and capsule use x as diameter, y as height.
    glm::vec3 Size{1.0f};
    // glTF file relative to the asset root, only for Primitive::Model.
    std::string ModelFile;
    // Colour per material slot, RGBA 0..1.
    std::vector<glm::vec4> Materials{glm::vec4(1.0f)};
    bool CastShadows = true;

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
