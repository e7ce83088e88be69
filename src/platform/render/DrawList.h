#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/MeshRenderer.h"

namespace platform {

class Camera;
class GameObject;
class Scene;
class SceneManager;

// One copy of a primitive: where it is and its colour.
struct DrawInstance {
    glm::mat4 Model{1.0f};
    glm::vec4 Color{1.0f};
};

// What one camera draws this frame, grouped so that every group is one instanced draw call: opaque pieces per
// primitive (near to far, the groups in OpaqueOrder), see-through pieces per primitive (far to near), and the soft
// blob shadows.
struct DrawList {
    static constexpr std::size_t PrimitiveCount = static_cast<std::size_t>(MeshPrimitive::Model) + 1;
    // Objects with this name are drawn as a soft round blob on the ground instead of their own mesh.
    static constexpr const char* BlobShadowName = "Shadow";

    std::array<std::vector<DrawInstance>, PrimitiveCount> Opaque;
    std::array<std::vector<DrawInstance>, PrimitiveCount> Transparent;
    std::vector<DrawInstance> Blobs;
    // The order the opaque groups are drawn in: the group whose farthest piece is nearest first, so that the big
    // ground, reaching farthest, comes last and is hidden by what stands on it before it is shaded.
    std::array<std::size_t, PrimitiveCount> OpaqueOrder = PrimitiveOrder();
    std::size_t Culled = 0;

    static constexpr std::array<std::size_t, PrimitiveCount> PrimitiveOrder() {
        std::array<std::size_t, PrimitiveCount> order{};
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        return order;
    }

    void Clear();
    std::size_t InstanceCount() const;
    // Draw calls these groups take: one per non-empty group.
    std::size_t BatchCount() const;
};

// Fills draw lists from the scene model. Pure CPU work, so it is tested and measured without a GL context.
class DrawListBuilder {
public:
    // Radius of the primitive's unit mesh, for culling by bounding sphere.
    static float UnitRadius(MeshPrimitive primitive);

    // Every enabled MeshRenderer on an active object of the loaded scenes whose layer the camera sees and whose
    // bounds touch its view.
    static void Build(const SceneManager& scenes, const Camera& camera, DrawList& out);
    // The same over the loaded scenes and scenes kept outside the manager (the entity instances).
    static void Build(const SceneManager& scenes, const std::vector<const Scene*>& extraScenes, const Camera& camera,
                      DrawList& out);
    static void BuildObject(const GameObject& root, const Camera& camera, const glm::mat4& viewProjection,
                            DrawList& out);
    static void SortTransparent(DrawList& list, const glm::vec3& cameraPosition);
    // Each opaque group near to far by the far side of each piece's bounds, then the groups by their farthest
    // piece: hidden surfaces fail the depth test before they are shaded.
    static void SortOpaque(DrawList& list, const glm::vec3& cameraPosition);
};

}  // namespace platform
