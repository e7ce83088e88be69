/*
 * Moves a layout node to the other side of the screen for left-handed players. Awake keeps the
 * original placement, enabling subscribes to comfort changes and applies the current choice, and
 * each change goes through Apply, which works from the kept values and not from the rect's present
 * ones.
 */
#include "ui/frontend/HandedMirror.h"

#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "user/ComfortComponent.h"
#include "user/ComfortSettingsChangedEvent.h"

namespace arena {

void HandedMirror::Awake() {
    if (const auto* rect = GetGameObject().GetComponent<platform::RectTransform>()) {
        m_AnchorMin = rect->AnchorMin;
        m_AnchorMax = rect->AnchorMax;
        m_Pivot = rect->Pivot;
        m_Position = rect->AnchoredPosition;
    }
}

void HandedMirror::OnEnable() {
    m_Subscription = GameEntry::Event->Subscribe<ComfortSettingsChangedEvent>(
        [this](const void*, ComfortSettingsChangedEvent& changed) { Apply(changed.After.LeftHanded); }, this);
    Apply(GameEntry::Comfort->Get().LeftHanded);
}

void HandedMirror::OnDisable() {
    // Also runs when the process tears the UI down after the registry was cleared.
    if (GameEntry::Event != nullptr && m_Subscription != 0) {
        GameEntry::Event->Unsubscribe(ComfortSettingsChangedEvent::EventId(), m_Subscription);
    }
    m_Subscription = 0;
}

void HandedMirror::Apply(bool leftHanded) {
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    m_Mirrored = leftHanded;
    // Restoring first makes Apply repeatable: two calls with true do not mirror twice, and false
    // alone undoes it.
    rect->AnchorMin = m_AnchorMin;
    rect->AnchorMax = m_AnchorMax;
    rect->Pivot = m_Pivot;
    rect->AnchoredPosition = m_Position;
    if (leftHanded) {
        // Min comes from the old max to keep their order: 0.0 to 0.3 becomes 0.7 to 1.0.
        rect->AnchorMin.x = 1.0f - m_AnchorMax.x;
        rect->AnchorMax.x = 1.0f - m_AnchorMin.x;
        rect->Pivot.x = 1.0f - m_Pivot.x;
        rect->AnchoredPosition.x = -m_Position.x;
    }
}

}  // namespace arena
