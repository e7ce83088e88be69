#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/CameraProjection.h"

namespace platform {
class RectTransform;
}  // namespace platform

namespace arena {

// Projects world points into HUD roots. While one is alive (a HUD refresh pass), HUDItem::ProjectToRoot uses it, so
// the camera's matrices and each root's layout are worked out once per pass instead of once per item; nothing
// moves the camera or the roots during the pass.
class HUDProjection {
public:
    HUDProjection();
    ~HUDProjection();
    HUDProjection(const HUDProjection&) = delete;
    HUDProjection& operator=(const HUDProjection&) = delete;

    static HUDProjection* Current() { return s_Current; }

    // nullopt when there is no main camera or the point is behind it.
    std::optional<glm::vec2> ProjectToRoot(const platform::RectTransform& root, const glm::vec3& world);

    // Without a pass: everything worked out for this one point.
    static std::optional<glm::vec2> ProjectOnce(const platform::RectTransform& root, const glm::vec3& world);

private:
    struct RootLayout {
        const platform::RectTransform* Root = nullptr;
        glm::vec2 PixelScale{1.0f};  // camera pixels to the root canvas's screen size
        glm::vec2 Min{0.0f};
        glm::vec2 Scale{1.0f};
    };

    const RootLayout& LayoutOf(const platform::RectTransform& root);
    static RootLayout Measure(const platform::RectTransform& root, const glm::vec2& cameraPixels);

    static HUDProjection* s_Current;
    HUDProjection* m_Previous = nullptr;
    std::optional<platform::CameraProjection> m_Camera;
    std::vector<RootLayout> m_Roots;
};

}  // namespace arena
