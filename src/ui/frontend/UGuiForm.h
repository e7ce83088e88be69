#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/ui/UIFormLogic.h"

namespace platform {
class Canvas;
class CanvasGroup;
class StepRunner;
}  // namespace platform

namespace arena {

// Base of every game form: full-screen, fades in when opened or resumed and out when closed, sorts its canvases
// by group and depth, and localises its texts when created and again on a language switch. Derived forms call these
// handlers first.
class UGuiForm : public platform::UIFormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.3f;  // [Units: s]

    static void SetMainFont(std::string font) { s_MainFont = std::move(font); }
    static void SetMainTextMeshFont(std::string font) { s_MainTextMeshFont = std::move(font); }
    static const std::string& MainFont() { return s_MainFont; }
    static const std::string& MainTextMeshFont() { return s_MainTextMeshFont; }

    int OriginalDepth() const { return m_OriginalDepth; }
    // The form canvas's sorting order now.
    int Depth() const;
    platform::Canvas* CachedCanvas() const { return m_CachedCanvas; }
    platform::CanvasGroup* GetCanvasGroup() const { return m_CanvasGroup; }

    // Fades out, then closes.
    void Close();
    // ignoreFade: stops the form's steps and closes at once.
    void Close(bool ignoreFade);

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnResume() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    // The dictionary now holds another language: rewrites the texts localised when the form was created. Forms
    // that write texts of their own write them again here, after calling this.
    virtual void OnLanguageChanged();

protected:
    platform::StepRunner& Steps();
    void StartFadeIn();

private:
    void CloseNow();

    inline static std::string s_MainFont;
    inline static std::string s_MainTextMeshFont;

    platform::Canvas* m_CachedCanvas = nullptr;
    platform::CanvasGroup* m_CanvasGroup = nullptr;
    std::vector<platform::Canvas*> m_CachedCanvasContainer;
    int m_OriginalDepth = 0;
};

}  // namespace arena
