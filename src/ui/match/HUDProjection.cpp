/*
 * Turns world points into positions measured from a HUD root's lower left corner. A living
 * HUDProjection holds the camera projection and remembers the layout of each root it has met,
 * while ProjectOnce works both out for a single point. Passes nest: each one remembers its
 * predecessor and restores it when destroyed.
 */
#include "ui/match/HUDProjection.h"

#include "entry/GameEntry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace arena {

namespace {

std::optional<platform::CameraProjection> MainCameraProjection() {
    const platform::Camera* camera = platform::Camera::Main(*GameEntry::Scene);
    if (camera == nullptr) {
        return std::nullopt;
    }
    return platform::CameraProjection(*camera);
}

// Converts camera pixels to canvas pixels, moves the origin to the root's corner, then divides by
// the root's scale. With pixelScale 0.5, min 0 and scale 0.5, screen point (960, 540) becomes
// (480, 270) and then (960, 540). A depth of zero or less is behind the camera, and a scale of
// zero could not be divided by.
std::optional<glm::vec2> Place(const platform::CameraProjection& camera, const glm::vec2& pixelScale,
                               const glm::vec2& min, const glm::vec2& scale, const glm::vec3& world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    if (screen.z <= 0.0f || scale.x <= 0.0f || scale.y <= 0.0f) {
        return std::nullopt;
    }
    return (glm::vec2(screen) * pixelScale - min) / scale;
}

}  // namespace

HUDProjection* HUDProjection::s_Current = nullptr;

// Without a main camera the pass still becomes current, and its projections all answer nullopt.
HUDProjection::HUDProjection() : m_Previous(s_Current), m_Camera(MainCameraProjection()) {
    s_Current = this;
}

// Passes must end in the reverse order of their start, or s_Current would point at a finished one.
HUDProjection::~HUDProjection() {
    s_Current = m_Previous;
}

std::optional<glm::vec2> HUDProjection::ProjectToRoot(const platform::RectTransform& root, const glm::vec3& world) {
    if (!m_Camera) {
        return std::nullopt;
    }
    const RootLayout& layout = LayoutOf(root);
    return Place(*m_Camera, layout.PixelScale, layout.Min, layout.Scale, world);
}

std::optional<glm::vec2> HUDProjection::ProjectOnce(const platform::RectTransform& root, const glm::vec3& world) {
    const std::optional<platform::CameraProjection> camera = MainCameraProjection();
    if (!camera) {
        return std::nullopt;
    }
    const RootLayout layout = Measure(root, camera->PixelSize());
    return Place(*camera, layout.PixelScale, layout.Min, layout.Scale, world);
}

// Needs m_Camera to be set, which ProjectToRoot checks first. The reference points into m_Roots
// and may dangle once another root is added, so use it at once.
const HUDProjection::RootLayout& HUDProjection::LayoutOf(const platform::RectTransform& root) {
    for (const RootLayout& layout : m_Roots) {
        if (layout.Root == &root) {
            return layout;
        }
    }
    return m_Roots.emplace_back(Measure(root, m_Camera->PixelSize()));
}

HUDProjection::RootLayout HUDProjection::Measure(const platform::RectTransform& root, const glm::vec2& cameraPixels) {
    RootLayout layout;
    layout.Root = &root;
    // The camera's pixels are the renderer's; the UI may have been told a different screen size this frame.
    const platform::Canvas* top = root.TopCanvas();
    // A 1280 wide canvas with a 2560 wide camera gives 0.5. Without a canvas or a camera size the
    // factor stays 1.
    if (top != nullptr && cameraPixels.x > 0.0f && cameraPixels.y > 0.0f) {
        layout.PixelScale = top->ScreenSize / cameraPixels;
    }
    platform::UIRect rect;
    root.Compute(rect, layout.Scale);
    layout.Min = rect.Min;
    return layout;
}

}  // namespace arena
