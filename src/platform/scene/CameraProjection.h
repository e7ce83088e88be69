#pragma once

#include <glm/glm.hpp>

namespace platform {

class Camera;

// A camera's matrices taken once, for projecting many points in a frame; the same arithmetic as the camera's own
// calls, so both give identical answers.
class CameraProjection {
public:
    explicit CameraProjection(const Camera& camera);

    // x, y in 0..1 from the bottom left; z is the distance in front of the camera (negative behind it).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // x, y in pixels from the bottom left; z as above.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    const glm::vec2& PixelSize() const { return m_PixelSize; }

private:
    glm::mat4 m_View;
    glm::mat4 m_Projection;
    glm::vec2 m_PixelSize;
};

}  // namespace platform
