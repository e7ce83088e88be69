/*
 * Keeps a gold counter in step with the user's record. Enabling finds the label, subscribes to
 * user data changes and draws the count once; each later event draws it again through Refresh.
 * Disabling ends the subscription, whose id of zero means not listening.
 */
#include "ui/frontend/GoldComponent.h"

#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "user/UserComponent.h"
#include "user/UserDataChangedEvent.h"

namespace arena {

void GoldComponent::OnEnable() {
    platform::Transform* label = GetTransform().Find("GoldLable");
    GoldLable = label != nullptr ? label->GetGameObject().GetComponent<platform::Text>() : nullptr;
    if (GoldLable == nullptr) {
        platform::Log::Error("Gold counter '{0}' has no text 'GoldLable'.", GetGameObject().Name());
    }
    if (m_Subscription == 0) {
        m_Subscription = GameEntry::Event->Subscribe<UserDataChangedEvent>(
            [this](const void*, UserDataChangedEvent&) { Refresh(); }, this);
    }
    // Events report only later changes, so the present count must be drawn here or the label would
    // keep its old text.
    Refresh();
}

void GoldComponent::OnDisable() {
    // Also runs when the process tears the UI down after the registry was cleared.
    if (GameEntry::Event != nullptr && m_Subscription != 0) {
        GameEntry::Event->Unsubscribe(UserDataChangedEvent::EventId(), m_Subscription);
    }
    m_Subscription = 0;
}

void GoldComponent::Refresh() {
    if (GoldLable != nullptr) {
        GoldLable->SetText(platform::Format("{0}", GameEntry::User->GoldCount()));
    }
}

}  // namespace arena
