#pragma once

#include <string>

#include "platform/event/EventPool.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace arena {

class AdTipsEvent;

// The on-screen countdown to the next timed interstitial: "ADNode" appears with the first tick, the image on
// "FilledImage" fills towards the share of the interval gone and "CountDownLable" shows the seconds left.
class ADTipsComponent : public platform::Component {
public:
    // Share of the fill the image moves towards each frame.
    static constexpr float FillFollow = 0.1f;

    platform::GameObject* ADNode = nullptr;
    platform::Image* FilledImage = nullptr;
    platform::Text* CountDownLable = nullptr;
    float _curRadio = 1.0f;

    float FillAmount() const { return m_FillAmount; }
    const std::string& CountDownText() const { return m_CountDownText; }
    bool IsSubscribed() const { return m_Subscription != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float elapseSeconds) override;

private:
    platform::GameObject* FindChild(const char* name) const;
    template <typename T>
    T* FindOn(const char* name) const;
    void OnAdTips(const AdTipsEvent& e);

    float m_FillAmount = 1.0f;
    std::string m_CountDownText;
    platform::EventPool* m_Pool = nullptr;
    platform::EventPool::SubscriptionId m_Subscription = 0;
};

}  // namespace arena
