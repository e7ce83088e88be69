#pragma once

#include <any>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

class UIForm;

// Behaviour of a form, a component on the root of its layout. The UI manager calls the handlers: OnInit once per
// instance, OnOpen / OnClose at every opening, OnPause / OnResume when a form above it pauses what it covers,
// OnCover / OnReveal when it stops or starts being the top form of its group, OnUpdate every frame while open and
// not paused, OnDepthChanged whenever the group's order changes. The base handlers show and hide the object.
class UIFormLogic : public Component {
public:
    UIForm* GetUIForm() const { return m_UIForm; }
    const std::string& Name() const;
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    void SetVisible(bool visible);

    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle() {}
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose(bool isShutdown, const std::any& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

protected:
    virtual void InternalSetVisible(bool visible);

private:
    friend class UIForm;

    UIForm* m_UIForm = nullptr;
    bool m_Available = false;
    bool m_Visible = false;
};

}  // namespace platform
