/*
 * Keeps an arrow at a fixed distance from the local player, on the screen line to the followed
 * rival. Init takes the distance from the root's width and drops the old target,
 * InitTargtTransform then supplies the player, and each Refresh projects both into the parent's
 * plane to place and turn the arrow.
 */
#include "ui/match/PlayerTipsItem.h"

#include <cmath>

#include "core/CampPalette.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/match/HUDNodes.h"

namespace arena {

HUDItem& PlayerTipsItem::Init(platform::RectTransform& root, platform::Transform* t) {
    CachedTransform = &GetTransform();
    // Half the root's width less a margin of 100: a root 1080 wide gives 440.
    _range = root.RectSize().x / 2.0f - 100.0f;
    _uITipsImage = HUDNodes::FindImage(*CachedTransform, "UITipsImage");
    RotationNode = HUDNodes::Find(*CachedTransform, "RotationNode");
    // A pooled item comes back from an earlier match: its old target may be freed; the caller sets the new one.
    _targetTransform = TransformRef();
    StartFollowing(root, t);
    // With no target yet this moves nothing; the arrow gets its first place from a Refresh after
    // InitTargtTransform.
    Refresh();
    return *this;
}

bool PlayerTipsItem::Refresh() {
    if (Death) {
        return false;
    }
    platform::Transform* target = _targetTransform.Get();
    if (m_worldTransform == nullptr || target == nullptr || m_ParentTransform == nullptr) {
        return true;
    }
    const std::optional<glm::vec2> w = ProjectToRoot(*m_ParentTransform, m_worldTransform->Position());
    const std::optional<glm::vec2> p = ProjectToRoot(*m_ParentTransform, target->Position());
    // Two points that coincide have no direction, and normalizing a zero vector would put NaN into
    // the position. The arrow keeps its last place instead.
    if (!w || !p || glm::length(*p - *w) <= 0.0f) {
        return true;
    }
    // The direction runs from the rival to the player, so it is subtracted below. With the player
    // at (0, 0), the rival at (300, 400) and a range of 440, d is (-0.6, -0.8) and the arrow sits
    // at (264, 352).
    const glm::vec2 d = glm::normalize(*p - *w);
    if (m_CachedTransform != nullptr) {
        m_CachedTransform->AnchoredPosition = *p - d * _range;
    }
    if (RotationNode != nullptr) {
        // Signed angle from FormDir to d, from their cross and dot products. A rival straight
        // above gives 0 degrees, one straight to the right gives d = (-1, 0) and -90.
        const float angle = std::atan2(FormDir.x * d.y - FormDir.y * d.x, glm::dot(FormDir, d));
        RotationNode->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, glm::degrees(angle)));
    }
    return true;
}

void PlayerTipsItem::InitTargtTransform(platform::Transform* t, int imageIndex) {
    _targetTransform = TransformRef(t);
    // Index 0 changes only the target and keeps the sprite already set.
    if (imageIndex != 0 && _uITipsImage != nullptr) {
        _uITipsImage->SetSpriteName(CampPalette::CampSprite(platform::Format("HUD/PlayerTipsUI{0}", imageIndex)));
    }
}

}  // namespace arena
