#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "entity/TransformRef.h"
#include "platform/scene/Component.h"

namespace platform {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace platform

namespace arena {

// A screen item that follows a point of the 3D match. Instances live under their group's root, are placed by
// their manager every late update and go back to its pool once Refresh answers false.
class HUDItem : public platform::Component {
public:
    // Finds the item's own rect and canvas group; logs what is missing. Called once when the instance is made.
    virtual void OnCreate();
    // Starts following t on the screen root.
    virtual HUDItem& Init(platform::RectTransform& root, platform::Transform* t) = 0;
    // False once the item is done.
    virtual bool Refresh() = 0;
    virtual void Reset();
    void HideHUD() { Death = true; }
    platform::Transform* Followed() const { return m_worldTransform; }
    // The entity it follows has hidden (and may be freed): the item is done, whoever forgot to hide it.
    bool FollowedGone() const { return m_Followed.Gone(); }
    platform::RectTransform* Rect() const { return m_CachedTransform; }
    // Off in a run nobody watches: the item keeps its life cycle but is not projected or moved.
    void SetPlaced(bool placed) { m_Placed = placed; }

    bool Death = false;

    // Where world sits as an anchored position in root (anchors at root's bottom left); nullopt when there is no
    // main camera or the point is behind it.
    static std::optional<glm::vec2> ProjectToRoot(const platform::RectTransform& root, const glm::vec3& world);

protected:
    // Shows the item on root, following t, alive again (the shared start of every Init).
    void StartFollowing(platform::RectTransform& root, platform::Transform* t);
    // The followed point projected into the parent root; nullopt when it cannot be seen. The item is faded out
    // while that is so, so a point behind the camera never shows mirrored.
    std::optional<glm::vec2> ProjectFollowed();
    // Stops the tweens started on the nodes of this item.
    virtual void KillTweens() {}

    platform::RectTransform* m_CachedTransform = nullptr;
    platform::CanvasGroup* m_CachedCanvasGroup = nullptr;
    platform::RectTransform* m_ParentTransform = nullptr;
    platform::Transform* m_worldTransform = nullptr;
    TransformRef m_Followed;
    bool m_Placed = true;
};

}  // namespace arena
