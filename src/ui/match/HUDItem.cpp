#include "ui/match/HUDItem.h"

#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace arena {

void HUDItem::OnCreate() {
    m_CachedTransform = GetGameObject().GetComponent<platform::RectTransform>();
    if (m_CachedTransform == nullptr) {
        platform::Log::Error("RectTransform is invalid.");
    }
    m_CachedCanvasGroup = GetGameObject().GetComponent<platform::CanvasGroup>();
    if (m_CachedCanvasGroup == nullptr) {
        platform::Log::Error("CanvasGroup is invalid.");
    }
}

void HUDItem::Reset() {
    KillTweens();
    if (m_CachedCanvasGroup != nullptr) {
        m_CachedCanvasGroup->Alpha = 1.0f;
    }
    GetGameObject().SetActive(false);
}

std::optional<glm::vec2> HUDItem::ProjectToRoot(const platform::RectTransform& root, const glm::vec3& world) {
    if (GameEntry::Scene == nullptr) {
        return std::nullopt;
    }
    const platform::Camera* camera = platform::Camera::Main(*GameEntry::Scene);
    if (camera == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0.0f) {
        return std::nullopt;
    }
    // The camera's pixels are the renderer's; the UI may have been told a different screen size this frame.
    glm::vec2 pixels(screen);
    const platform::Canvas* rootCanvas = root.GetGameObject().GetComponentInParent<platform::Canvas>(true);
    if (rootCanvas != nullptr) {
        const platform::Canvas* top = const_cast<platform::Canvas*>(rootCanvas)->RootCanvas();
        if (top != nullptr && camera->PixelSize.x > 0.0f && camera->PixelSize.y > 0.0f) {
            pixels *= top->ScreenSize / camera->PixelSize;
        }
    }
    const platform::UIRect rect = root.WorldRect();
    const glm::vec2 scale = root.ChildScale();
    if (scale.x <= 0.0f || scale.y <= 0.0f) {
        return std::nullopt;
    }
    return (pixels - rect.Min) / scale;
}

std::optional<glm::vec2> HUDItem::ProjectFollowed() {
    std::optional<glm::vec2> point;
    if (m_worldTransform != nullptr && m_ParentTransform != nullptr) {
        point = ProjectToRoot(*m_ParentTransform, m_worldTransform->Position());
    }
    if (m_CachedCanvasGroup != nullptr) {
        m_CachedCanvasGroup->Alpha = point ? 1.0f : 0.0f;
    }
    return point;
}

}  // namespace arena
