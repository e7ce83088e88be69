/*
 * Builds the view and projection matrices from the camera's transform and fields, converts points
 * between world and screen, and finds cameras in the loaded scenes. World to screen goes through a
 * CameraProjection; screen to world inverts the combined matrix. Main and AllCameras share one
 * cached list of raw pointers, rebuilt when a scene's structure version differs. Anything that
 * adds, removes or enables a camera must therefore change that version, as Component does when it
 * is enabled, disabled or destroyed.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/CameraProjection.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace platform {

// A layer outside 0..31 is seen by no camera, even with AllLayers; the early return also avoids an
// undefined shift.
bool Camera::SeesLayer(int layer) const {
    if (layer < 0 || layer > 31) {
        return false;
    }
    return (CullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

// Layers outside 0..31 are dropped silently here, while ReadFields reports them. Layers 0 and 3
// give 1 | 8 = 9.
std::uint32_t Camera::LayerMask(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    for (int layer : layers) {
        if (layer >= 0 && layer <= 31) {
            mask |= 1u << static_cast<unsigned>(layer);
        }
    }
    return mask;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Rotation and position only: a scaled camera object must not stretch the view.
    glm::mat4 world = glm::mat4_cast(transform.Rotation());
    world[3] = glm::vec4(transform.Position(), 1.0f);
    // The inverse brings the point into camera space with +z ahead, and the flip then turns that
    // to GL's -z. The flip must stay on the left to act last: a point 5 m ahead ends at z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // Fields can be set from code without the checks in ReadFields, so the planes are kept apart
    // here. With near and far both 0.3, far becomes 0.301.
    const float nearPlane = std::max(NearClipPlane, 1e-4f);
    const float farPlane = std::max(FarClipPlane, nearPlane + 1e-3f);
    if (Orthographic) {
        const float halfHeight = std::max(OrthographicSize, 1e-4f);
        // Width follows from height: size 5 on 1080 x 1920 pixels has aspect 0.5625 and half width
        // 2.8125.
        const float halfWidth = halfHeight * Aspect();
        return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    const float fov = std::clamp(FieldOfView, 1.0f, 179.0f);
    return glm::perspective(glm::radians(fov), Aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    // Builds both matrices for a single point; callers with many points should keep one
    // CameraProjection.
    return CameraProjection(*this).WorldToViewportPoint(world);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return CameraProjection(*this).WorldToScreenPoint(world);
}

void Camera::ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const {
    const glm::vec2 safeSize = glm::max(PixelSize, glm::vec2(1.0f));
    // Maps pixels to -1..1: on a width of 1080, x = 540 gives 0 and x = 0 gives -1. The lower
    // bound of one pixel prevents a division by zero.
    const glm::vec2 ndc = screen / safeSize * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(ViewProjectionMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // Under perspective the unprojected points come back with w other than 1, so both need the
    // divide before they can be subtracted.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    origin = glm::vec3(nearPoint);
    const glm::vec3 delta = glm::vec3(farPoint - nearPoint);
    const float length = glm::length(delta);
    // If both points coincide there is no direction to normalise, so the camera's forward stands
    // in.
    direction = length > 0.0f ? delta / length : GetTransform().Forward();
}

namespace {

// Cameras of the loaded scenes in depth order, rebuilt only when a scene's structure changed: HUD items ask for
// the main camera many times a frame.
struct CameraCache {
    std::vector<std::uint64_t> versions;  // one per loaded scene; versions never repeat, so they name the state
    std::vector<Camera*> inHierarchyOrder;
};

// Compares the number of scenes first, then each version in load order, so loading or unloading a
// scene also triggers a rebuild. The returned reference is to shared storage that a later call may
// refill; copy the list to keep or reorder it.
const CameraCache& CachedCameras(const SceneManager& scenes) {
    static CameraCache cache;
    const std::vector<Scene*>& loaded = scenes.LoadedScenes();
    bool fresh = cache.versions.size() == loaded.size();
    for (std::size_t i = 0; fresh && i < loaded.size(); ++i) {
        fresh = cache.versions[i] == loaded[i]->StructureVersion();
    }
    if (fresh) {
        return cache;
    }
    cache.versions.clear();
    cache.inHierarchyOrder.clear();
    for (const Scene* scene : loaded) {
        cache.versions.push_back(scene->StructureVersion());
        for (Component* component : scene->ComponentsOfKind(ComponentKind::Camera)) {
            // Filtering at rebuild time works because SetEnabled marks the structure as changed.
            if (component->IsActiveAndEnabled()) {
                cache.inHierarchyOrder.push_back(static_cast<Camera*>(component));
            }
        }
    }
    return cache;
}

}  // namespace

std::vector<Camera*> Camera::AllCameras(const SceneManager& scenes) {
    // Sorted on every call: a depth may change without the structure changing.
    std::vector<Camera*> cameras = CachedCameras(scenes).inHierarchyOrder;
    // Sorts the copy, so the cache keeps the hierarchy order that Main depends on.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    return cameras;
}

Camera* Camera::Main(const SceneManager& scenes) {
    // Depth plays no part in this choice. Tags are compared on each call rather than cached, so a
    // changed tag counts at once.
    for (Camera* camera : CachedCameras(scenes).inHierarchyOrder) {
        if (camera->GetGameObject().CompareTag(MainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

bool Camera::ReadFields(ComponentFields& fields) {
    fields.Read("fieldOfView", FieldOfView);
    fields.Read("near", NearClipPlane);
    fields.Read("far", FarClipPlane);
    fields.Read("orthographic", Orthographic);
    fields.Read("orthographicSize", OrthographicSize);
    fields.Read("depth", Depth);
    std::vector<int> layers;
    // The mask is replaced only when a list was read: without the field it stays as it was, and an
    // empty list gives 0, which shows no layer.
    if (fields.Has("cullingMask") && fields.Read("cullingMask", layers)) {
        CullingMask = 0;
        for (int layer : layers) {
            if (layer < 0 || layer > 31) {
                fields.Error("field 'cullingMask': layer " + std::to_string(layer) + " is not in 0..31");
            } else {
                CullingMask |= 1u << static_cast<unsigned>(layer);
            }
        }
    }
    fields.ReadEnum("clearFlags", ClearFlags,
                    {{"solidColor", CameraClearFlags::SolidColor},
                     {"depth", CameraClearFlags::Depth},
                     {"nothing", CameraClearFlags::Nothing}});
    fields.ReadColor("backgroundColor", BackgroundColor);
    // Written as a negated range so that NaN, which fails every comparison, is reported too.
    if (!(FieldOfView >= 1.0f && FieldOfView <= 179.0f)) {
        fields.Error("field 'fieldOfView': must be in 1..179");
    }
    if (!(NearClipPlane > 0.0f) || !(FarClipPlane > NearClipPlane)) {
        fields.Error("fields 'near'/'far': need 0 < near < far");
    }
    if (!(OrthographicSize > 0.0f)) {
        fields.Error("field 'orthographicSize': must be above 0");
    }
    return fields.Errors().empty();
}

}  // namespace platform
