#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/SpriteCatalog.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UILayoutBuilder.h"

namespace platform {

class AssetLoader;
class CanvasScaler;

struct OpenUIFormSuccessArgs {
    UIForm& Form;
    float Duration = 0.0f;  // real seconds from the request
    const std::any& UserData;
};
struct OpenUIFormFailureArgs {
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIForm = false;
    std::string ErrorMessage;
    const std::any& UserData;
};
struct CloseUIFormCompleteArgs {
    int SerialId = 0;
    std::string UIFormAssetName;
    UIGroup* Group = nullptr;
    const std::any& UserData;
};

// Opens UI layouts ("UI/<asset>.json") as forms in groups. The first opening of an asset loads it and completes
// on the next Update; a closed instance is kept and reopened at once the next time. Closing hides the instance
// and calls the form's close handler at once (forms that fade out first close themselves when done). The UI lives
// in a scene of its own under one root canvas sized to the screen; pointer input goes through Router().
class UIManager {
public:
    explicit UIManager(AssetLoader& loader);
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    AssetLoader& Loader() const { return m_Loader; }
    UILayoutBuilder& Layouts() { return m_Builder; }
    SpriteCatalog& Sprites() { return m_Sprites; }
    PointerRouter& Router() { return m_Router; }
    Scene& GetScene() { return *m_Scene; }
    GameObject& Root() const { return *m_Root; }
    CanvasScaler* RootScaler() const;
    // Puts a scaler of another kind on the root canvas in place of the current one.
    template <typename T>
    T& SetRootScaler() {
        RemoveRootScaler();
        T& scaler = m_Root->AddComponent<T>();
        ApplyScreenSize();
        return scaler;
    }

    const glm::vec2& ScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(glm::vec2 pixels);

    bool HasUIGroup(std::string_view name) const;
    UIGroup* GetUIGroup(std::string_view name) const;
    std::vector<UIGroup*> GetAllUIGroups() const;
    bool AddUIGroup(const std::string& name, int depth = 0);

    // The serial id of the opening. Failures (unknown group, a layout that does not load, a layout without a
    // form logic on its root) are reported through OpenUIFormFailure and logged.
    int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority = 0,
                   bool pauseCoveredUIForm = false, std::any userData = {});
    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(std::string_view assetName) const;
    bool HasUIForm(int serialId) const;
    bool HasUIForm(std::string_view assetName) const;
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;
    std::vector<UIForm*> GetAllLoadedUIForms() const;
    // The same forms into out (cleared first), so a caller that asks every frame can keep one list.
    void CollectLoadedUIForms(std::vector<UIForm*>& out) const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const;
    // Open now (not closed, not merely loading).
    bool IsValidUIForm(const UIForm* form) const;

    // Closing a form that is still loading cancels the load.
    void CloseUIForm(int serialId, const std::any& userData = {});
    void CloseUIForm(UIForm& form, const std::any& userData = {});
    void CloseAllLoadedUIForms(const std::any& userData = {});
    void CloseAllLoadingUIForms();
    // Brings an open form to the top of its group.
    void RefocusUIForm(UIForm& form, const std::any& userData = {});

    // Completes due loads, updates the open forms (scaled and real time) and runs the UI scene's component hooks
    // with real time, so menus keep moving while the game is paused.
    void Update(float elapseSeconds, float realElapseSeconds);
    // Closes everything (forms see isShutdown) and destroys every instance.
    void Shutdown();

    CallbackList<const OpenUIFormSuccessArgs&> OpenUIFormSuccess;
    CallbackList<const OpenUIFormFailureArgs&> OpenUIFormFailure;
    CallbackList<const CloseUIFormCompleteArgs&> CloseUIFormComplete;

private:
    struct Loading {
        int SerialId;
        std::string AssetName;
        std::string GroupName;
        int Priority;
        bool PauseCoveredUIForm;
        std::any UserData;
        float Elapsed = 0.0f;
        bool Cancelled = false;
    };

    void RemoveRootScaler();
    void ApplyScreenSize();
    void CompleteLoad(Loading& loading);
    void InternalOpen(UIForm& form, int serialId, UIGroup& group, bool pauseCoveredUIForm, bool isNewInstance,
                      float duration, const std::any& userData);
    void Fail(int serialId, const std::string& assetName, const std::string& groupName, bool pause,
              const std::string& message, const std::any& userData);
    UIForm* TakeIdleInstance(const std::string& assetName);

    AssetLoader& m_Loader;
    UILayoutBuilder m_Builder;
    SpriteCatalog m_Sprites;
    PointerRouter m_Router;
    std::unique_ptr<Scene> m_Scene;
    GameObject* m_Root = nullptr;
    glm::vec2 m_ScreenSize{1080.0f, 1920.0f};
    std::vector<std::unique_ptr<UIGroup>> m_Groups;
    std::vector<std::unique_ptr<UIForm>> m_Instances;
    std::vector<Loading> m_Loading;
    int m_Serial = 0;
    bool m_ShuttingDown = false;
};

}  // namespace platform
