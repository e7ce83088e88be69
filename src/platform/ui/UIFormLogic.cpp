/*
 * Shows a form's object when it opens or resumes and hides it when it closes or pauses, calling
 * InternalSetVisible only on a real change.
 */
#include "platform/ui/UIFormLogic.h"

#include "platform/scene/GameObject.h"

namespace platform {

const std::string& UIFormLogic::Name() const {
    return GetGameObject().Name();
}

void UIFormLogic::SetVisible(bool visible) {
    if (!m_Available || m_Visible == visible) {
        return;
    }
    m_Visible = visible;
    InternalSetVisible(visible);
}

void UIFormLogic::InternalSetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

void UIFormLogic::OnInit(const std::any& /*userData*/) {}

void UIFormLogic::OnOpen(const std::any& /*userData*/) {
    m_Available = true;
    // Forced to false so that the call below is not skipped as unchanged.
    m_Visible = false;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool /*isShutdown*/, const std::any& /*userData*/) {
    // Has to precede clearing m_Available, because SetVisible does nothing on an unavailable form.
    SetVisible(false);
    m_Available = false;
}

void UIFormLogic::OnPause() {
    SetVisible(false);
}

void UIFormLogic::OnResume() {
    SetVisible(true);
}

}  // namespace platform
