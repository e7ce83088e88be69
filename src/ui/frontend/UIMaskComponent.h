#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace platform {
class RectTransform;
class SceneManager;
class UIManager;
struct LoadSceneSuccessArgs;
}  // namespace platform

namespace arena {

// The screen transition: a rectangle "Mask" of size (150, 150) x s that closes over the screen (s 10 -> 0) and
// opens again (s 0 -> 10). One for the whole run; an opening may wait for the next scene load.
class UIMaskComponent : public platform::Component {
public:
    static constexpr const char* LayoutName = "UIMask";
    static constexpr float OpenDelay = 0.5f;  // [Units: s]
    static constexpr float FullScale = 10.0f;
    static constexpr float BaseSize = 150.0f;  // [Units: reference pixels]
    // An opening that waits for a scene load opens anyway after this long: the load may have finished before
    // the wait began, or never come, and the screen must not stay covered for good. [Units: s of real time]
    static constexpr float SceneLoadWaitLimit = 10.0f;

    static UIMaskComponent* Instance() { return s_Instance; }
    // Builds the mask layout on top of the UI; nullptr when the layout does not load.
    static UIMaskComponent* Create(platform::UIManager& ui);

    float Duration = 1.0f;  // [Units: s] [Limit: >= 0]

    void Init();
    void MaskFadeIn(std::function<void()> callback);
    void MaskFadeOut(std::function<void()> callback, bool waitSceneLoaded);
    void HideMask() {}

    float MaskScale() const { return m_Scale; }
    bool HasPendingOpen() const { return static_cast<bool>(_fadeAction); }
    platform::RectTransform* MaskTransform() const { return _maskTransform; }

    bool ReadFields(platform::ComponentFields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetScale(float scale);
    void SetMaskVisible(bool visible);
    void OnLoadSceneSuccess(const platform::LoadSceneSuccessArgs& e);
    void RunPendingOpen();
    void CancelWaitLimit();

    inline static UIMaskComponent* s_Instance = nullptr;

    platform::RectTransform* _maskTransform = nullptr;
    std::function<void()> _fadeAction;
    float m_Scale = FullScale;
    platform::SceneManager* m_Scenes = nullptr;
    std::uint64_t m_SceneHandler = 0;
    std::uint64_t m_WaitLimit = 0;  // the scheduler step that ends a wait for a scene load
};

}  // namespace arena
