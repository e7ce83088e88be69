#include "ads/ADTipsComponent.h"

#include "ads/AdTipsEvent.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace arena {

platform::GameObject* ADTipsComponent::FindChild(const char* name) const {
    platform::Transform* child = GetTransform().Find(name);
    if (child == nullptr) {
        platform::Log::Error("ADTipsComponent: child '{0}' not found under '{1}'.", name, GetGameObject().Name());
        return nullptr;
    }
    return &child->GetGameObject();
}

void ADTipsComponent::OnEnable() {
    ADNode = FindChild("ADNode");
    FilledImage = FindChild("FilledImage");
    CountDownLable = FindChild("CountDownLable");
    if (ADNode != nullptr) {
        ADNode->SetActive(false);
    }
    if (m_Subscription == 0) {
        m_Pool = GameEntry::Event;
        m_Subscription = m_Pool->Subscribe<AdTipsEvent>([this](const void*, AdTipsEvent& e) { OnAdTips(e); }, this);
    }
}

void ADTipsComponent::OnDisable() {
    if (m_Subscription != 0 && m_Pool == GameEntry::Event) {
        m_Pool->Unsubscribe(AdTipsEvent::EventId(), m_Subscription);
    }
    m_Subscription = 0;
    m_Pool = nullptr;
}

void ADTipsComponent::OnAdTips(const AdTipsEvent& e) {
    if (ADNode != nullptr) {
        ADNode->SetActive(true);
    }
    // A zero total never comes from the pacing; it must not divide by zero either.
    _curRadio = e.TotalTime > 0 ? static_cast<float>(e.CurTime) / static_cast<float>(e.TotalTime) : 1.0f;
    m_CountDownText = std::to_string(e.TotalTime - e.CurTime);
}

void ADTipsComponent::Update(float /*elapseSeconds*/) {
    m_FillAmount += (_curRadio - m_FillAmount) * FillFollow;
}

}  // namespace arena
