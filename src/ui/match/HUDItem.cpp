/*
 * Shared behaviour of items that follow a world transform: they cache their own components once,
 * bind to a target, and project its position onto their root. An instance is used many times,
 * going from StartFollowing to Reset and back again, so these two must undo what the previous use
 * left behind.
 */
#include "ui/match/HUDItem.h"

#include "ui/match/HUDProjection.h"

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

// Alpha goes back to 1 because ProjectFollowed may have left it at 0, and the next user of a
// pooled item expects it visible.
void HUDItem::Reset() {
    KillTweens();
    if (m_CachedCanvasGroup != nullptr) {
        m_CachedCanvasGroup->Alpha = 1.0f;
    }
    GetGameObject().SetActive(false);
}

std::optional<glm::vec2> HUDItem::ProjectToRoot(const platform::RectTransform& root, const glm::vec3& world) {
    if (HUDProjection* pass = HUDProjection::Current()) {
        return pass->ProjectToRoot(root, world);
    }
    return HUDProjection::ProjectOnce(root, world);
}

// Death is still true on an item that was hidden before it was pooled; left set, it would mark the
// new use as finished.
void HUDItem::StartFollowing(platform::RectTransform& root, platform::Transform* t) {
    m_ParentTransform = &root;
    GetGameObject().SetActive(true);
    m_worldTransform = t;
    m_Followed = TransformRef(t);
    Death = false;
}

std::optional<glm::vec2> HUDItem::ProjectFollowed() {
    // Leaves before the alpha is touched, so an unplaced item keeps the visibility it had.
    if (!m_Placed) {
        return std::nullopt;
    }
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
