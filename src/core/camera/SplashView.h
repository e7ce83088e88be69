#pragma once

#include "core/AntiAddict.h"
#include "platform/scene/Component.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace arena {

// The start-up loading screen: a progress bar fed by simulated and real progress, and a health notice. It lives
// until the first level load completes. Its parts are found by name; a missing part is simply not drawn.
class SplashView : public platform::Component {
public:
    // Seconds before the dismiss fade, and the fade itself. [Units: s]
    static constexpr float DismissDelay = 0.6f;
    static constexpr float DismissFade = 0.1f;
    static constexpr float DismissAlpha = 0.5f;

    inline static SplashView* Instance = nullptr;

    platform::CanvasGroup* mainGroup = nullptr;
    platform::CanvasGroup* health = nullptr;
    platform::GameObject* progress = nullptr;
    platform::Image* progressBar = nullptr;
    platform::Text* progressTip = nullptr;
    bool simulate = false;
    // Simulated progress per second. [Units: 1/s]
    float simulateSpeed = 0.1f;
    float progressValueToShow = 0.0f;
    float maxSimuProgressValue = 0.9f;
    float SimuProgressValue = 0.0f;
    float RealProgressValue = 0.0f;

    void ShowHealth(bool show);
    // Shown at launch by the setting; simplified Chinese is what OnlyCN looks for.
    void ShowHealthBySetting(AntiAddict setting, bool simplifiedChinese);
    void SetRealProgress(float value);
    void AddSimuProgress(float value);
    void StartSimulate() { simulate = true; }
    void PauseSimulate() { simulate = false; }
    void DestroySelf();
    // Waits, fades the view half out, then destroys it.
    void DestroySelfByAnim();
    bool IsDismissing() const { return m_Dismissing; }

    void UpdateProgress();

protected:
    void Awake() override;
    void Update(float elapseSeconds) override;
    void OnDestroy() override;

private:
    bool m_Dismissing = false;
};

}  // namespace arena
