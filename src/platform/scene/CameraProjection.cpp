/*
 * Copies a camera's matrices and pixel size at construction and projects world points through
 * them, so later changes to the camera do not show until a new object is built.
 */
#include "platform/scene/CameraProjection.h"

#include <cmath>

#include "platform/scene/Camera.h"

namespace platform {

CameraProjection::CameraProjection(const Camera& camera)
    : m_View(camera.ViewMatrix()), m_Projection(camera.ProjectionMatrix()), m_PixelSize(camera.PixelSize) {}

glm::vec3 CameraProjection::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = m_View * glm::vec4(world, 1.0f);
    const glm::vec4 clip = m_Projection * view;
    const float depth = -view.z;
    // Under perspective, w nears 0 for points level with the camera, where the divide would blow
    // up; the view's centre is returned instead.
    if (std::abs(clip.w) < 1e-6f) {
        return glm::vec3(0.5f, 0.5f, depth);
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Moves -1..1 to 0..1.
    return glm::vec3(ndc * 0.5f + 0.5f, depth);
}

glm::vec3 CameraProjection::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return glm::vec3(glm::vec2(viewport) * m_PixelSize, viewport.z);
}

}  // namespace platform
