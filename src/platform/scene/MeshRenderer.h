#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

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
    // Where the mesh sits in its object [Units: m] and how it is turned there: one object can carry several
    // meshes that stand and go together (a model body that is always shown).
    glm::vec3 Center{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Unit primitive to the object's space: placement, turn, then the size. Inline: the draw list asks every mesh.
    glm::mat4 LocalMatrix() const {
        // Most meshes sit unturned at their object's origin: only the size then.
        if (Rotation.w == 1.0f) {
            return glm::mat4(glm::vec4(Size.x, 0, 0, 0), glm::vec4(0, Size.y, 0, 0), glm::vec4(0, 0, Size.z, 0),
                             glm::vec4(Center, 1.0f));
        }
        glm::mat4 local = glm::mat4_cast(Rotation);
        local[0] *= Size.x;
        local[1] *= Size.y;
        local[2] *= Size.z;
        local[3] = glm::vec4(Center, 1.0f);
        return local;
    }

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
