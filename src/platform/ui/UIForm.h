#pragma once

#include <any>
#include <string>

namespace platform {

class GameObject;
class UIFormLogic;
class UIGroup;

// One form instance the UI manager owns: its layout object, its logic and the opening it serves now. An instance
// is reused across openings; each opening has a new serial id.
class UIForm {
public:
    UIForm(GameObject& handle, UIFormLogic& logic, std::string assetName);
    UIForm(const UIForm&) = delete;
    UIForm& operator=(const UIForm&) = delete;

    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_AssetName; }
    GameObject& Handle() const { return *m_Handle; }
    UIFormLogic& Logic() const { return *m_Logic; }
    UIGroup* GetUIGroup() const { return m_Group; }
    int DepthInUIGroup() const { return m_DepthInGroup; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    bool IsOpen() const { return m_Open; }

private:
    friend class UIGroup;
    friend class UIManager;

    void OnInit(int serialId, UIGroup& group, bool pauseCoveredUIForm, bool isNewInstance, const std::any& userData);
    void OnOpen(const std::any& userData);
    void OnClose(bool isShutdown, const std::any& userData);
    void OnPause();
    void OnResume();
    void OnCover();
    void OnReveal();
    void OnRefocus(const std::any& userData);
    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

    GameObject* m_Handle;
    UIFormLogic* m_Logic;
    std::string m_AssetName;
    int m_SerialId = 0;
    UIGroup* m_Group = nullptr;
    int m_DepthInGroup = 0;
    bool m_PauseCoveredUIForm = false;
    bool m_Open = false;
};

}  // namespace platform
