/*
 * Turns countdown events into a label and a fill image. OnEnable finds the child nodes, hides the
 * countdown and subscribes; OnAdTips sets the text and the target share, and Update eases the
 * image towards that share frame by frame. A missing child is logged and its part of the display
 * skipped.
 */
#include "ads/ADTipsComponent.h"

#include "ads/AdTipsEvent.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace arena {

platform::GameObject* ADTipsComponent::FindChild(const char* name) const {
    platform::Transform* child = GetTransform().Find(name);
    if (child == nullptr) {
        platform::Log::Error("ADTipsComponent: child '{0}' not found under '{1}'.", name, GetGameObject().Name());
        return nullptr;
    }
    return &child->GetGameObject();
}

// FindChild logs a missing child itself, so only a missing component is reported here.
template <typename T>
T* ADTipsComponent::FindOn(const char* name) const {
    platform::GameObject* child = FindChild(name);
    if (child == nullptr) {
        return nullptr;
    }
    T* found = child->GetComponent<T>();
    if (found == nullptr) {
        platform::Log::Error("ADTipsComponent: child '{0}' has nothing to show the countdown on.", name);
    }
    return found;
}

void ADTipsComponent::OnEnable() {
    ADNode = FindChild("ADNode");
    FilledImage = FindOn<platform::Image>("FilledImage");
    CountDownLable = FindOn<platform::Text>("CountDownLable");
    if (ADNode != nullptr) {
        ADNode->SetActive(false);
    }
    // The id doubles as the subscribed flag and prevents a second subscription. The pool is
    // remembered so that OnDisable can tell whether it is still the current one.
    if (m_Subscription == 0) {
        m_Pool = GameEntry::Event;
        m_Subscription = m_Pool->Subscribe<AdTipsEvent>([this](const void*, AdTipsEvent& e) { OnAdTips(e); }, this);
    }
}

void ADTipsComponent::OnDisable() {
    // If the global pool has been replaced or cleared, the remembered pointer may dangle; it is
    // compared but not used.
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
    // At 5 of 30 the target share is about 0.17 and the label reads "25".
    m_CountDownText = std::to_string(e.TotalTime - e.CurTime);
    if (CountDownLable != nullptr) {
        CountDownLable->SetText(m_CountDownText);
    }
}

void ADTipsComponent::Update(float /*elapseSeconds*/) {
    const float fill = FilledImage != nullptr ? FilledImage->FillAmount : m_FillAmount;
    // Closes a tenth of the remaining gap each frame: from 0 towards 1 it goes 0.1, 0.19, 0.271.
    // The pace therefore follows the frame rate. When a new interval starts, the target drops and
    // the fill runs back the same way.
    m_FillAmount = fill + (_curRadio - fill) * FillFollow;
    if (FilledImage != nullptr) {
        FilledImage->SetFillAmount(m_FillAmount);
    }
}

}  // namespace arena
