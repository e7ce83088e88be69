/*
 * Carries the state of one opening and passes lifecycle calls on to the form's logic. OnInit has
 * to come before OnOpen, since it sets the serial id and group of the new opening. State held here
 * is written before the logic is called, so a handler that asks its form sees current values.
 */
#include "platform/ui/UIForm.h"

#include "platform/ui/UIFormLogic.h"

namespace platform {

UIForm::UIForm(GameObject& handle, UIFormLogic& logic, std::string assetName)
    : m_Handle(&handle), m_Logic(&logic), m_AssetName(std::move(assetName)) {
    m_Logic->m_UIForm = this;
}

void UIForm::OnInit(int serialId, UIGroup& group, bool pauseCoveredUIForm, bool isNewInstance,
                    const std::any& userData) {
    m_SerialId = serialId;
    m_Group = &group;
    m_PauseCoveredUIForm = pauseCoveredUIForm;
    m_DepthInGroup = 0;
    // A reused instance gets its new id and group, but its logic is not initialized a second time.
    if (isNewInstance) {
        m_Logic->OnInit(userData);
    }
}

void UIForm::OnOpen(const std::any& userData) {
    m_Open = true;
    m_Logic->OnOpen(userData);
}

void UIForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Open = false;
    m_Logic->OnClose(isShutdown, userData);
}

void UIForm::OnPause() {
    m_Logic->OnPause();
}

void UIForm::OnResume() {
    m_Logic->OnResume();
}

void UIForm::OnCover() {
    m_Logic->OnCover();
}

void UIForm::OnReveal() {
    m_Logic->OnReveal();
}

void UIForm::OnRefocus(const std::any& userData) {
    m_Logic->OnRefocus(userData);
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    m_Logic->OnUpdate(elapseSeconds, realElapseSeconds);
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    m_DepthInGroup = depthInUIGroup;
    m_Logic->OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

}  // namespace platform
