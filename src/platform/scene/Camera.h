#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class SceneManager;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view into the scene: perspective or orthographic, the layers it shows and when it draws. Looks along its
// transform's forward (+z), up is +y. The renderer tells it the pixel size of the screen before each frame.
class Camera : public Component {
public:
    Camera() : Component(ComponentKind::Camera) {}

    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr const char* MainCameraTag = "MainCamera";

    float FieldOfView = 60.0f;     // vertical [Units: degrees] [Limit: 1..179]
    float NearClipPlane = 0.3f;    // [Units: m] [Limit: > 0]
    float FarClipPlane = 1000.0f;  // [Units: m] [Limit: > NearClipPlane]
    bool Orthographic = false;
    float OrthographicSize = 5.0f;  // half the view height [Units: m] [Limit: > 0]
    std::uint32_t CullingMask = AllLayers;
    // Cameras draw in ascending depth; later ones draw over earlier ones.
    float Depth = 0.0f;
    CameraClearFlags ClearFlags = CameraClearFlags::SolidColor;
    glm::vec4 BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    glm::vec2 PixelSize{1080.0f, 1920.0f};  // [Units: pixels]

    bool SeesLayer(int layer) const;
    static std::uint32_t LayerMask(std::initializer_list<int> layers);
    float Aspect() const { return PixelSize.y > 0.0f ? PixelSize.x / PixelSize.y : 1.0f; }

    // Right-handed GL clip conventions; the view matrix flips z so the camera's +z looks into the screen.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // x, y in 0..1 from the bottom left; z is the distance in front of the camera (negative behind it).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // x, y in pixels from the bottom left; z as above.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // A ray from the near plane through a screen pixel (bottom-left origin); direction is normalised.
    void ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const;

    // The first enabled camera on an active object tagged "MainCamera" in the loaded scenes, else nullptr.
    static Camera* Main(const SceneManager& scenes);
    // Every enabled camera of the loaded scenes, sorted by depth (stable in scene order).
    static std::vector<Camera*> AllCameras(const SceneManager& scenes);

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
