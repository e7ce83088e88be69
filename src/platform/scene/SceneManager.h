#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/CallbackList.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Scene.h"

namespace platform {

class EventPool;

// Where scene content comes from (the asset loader in the game). Prepare reads and checks the asset on the first
// frame of a load; Build fills the scene on its last frame.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual bool Prepare(const std::string& sceneAssetName, std::string& errorMessage) = 0;
    virtual bool Build(const std::string& sceneAssetName, Scene& scene, std::string& errorMessage) = 0;
};

struct LoadSceneSuccessArgs {
    std::string SceneAssetName;
    float Duration = 0.0f;  // real seconds from the request
    const std::any& UserData;
};
struct LoadSceneFailureArgs {
    std::string SceneAssetName;
    std::string ErrorMessage;
    const std::any& UserData;
};
struct LoadSceneUpdateArgs {
    std::string SceneAssetName;
    float Progress = 0.0f;  // 0..1
    const std::any& UserData;
};
struct UnloadSceneSuccessArgs {
    std::string SceneAssetName;
    const std::any& UserData;
};
struct UnloadSceneFailureArgs {
    std::string SceneAssetName;
    std::string ErrorMessage;
    const std::any& UserData;
};

// Scenes loaded side by side: the home scene stays while level scenes load and unload beside it. Loads take
// LoadFrames updates and report progress on each; unloads complete on the next update. Requests that cannot be
// served (already loaded, loading or unloading; not loaded) are refused at once through the failure callbacks.
// Every callback is mirrored by an event on the event pool when one is set.
class SceneManager {
public:
    SceneManager() = default;
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void SetSceneSource(SceneSource* source) { m_Source = source; }
    // Where the event twins of the callbacks go (SceneEvents.h); none: callbacks only.
    void SetEventPool(EventPool* events) { m_Events = events; }
    // Updates a load spans [Limit: >= 2] [Units: frames].
    void SetLoadFrames(int frames) { m_LoadFrames = frames < 2 ? 2 : frames; }
    int LoadFrames() const { return m_LoadFrames; }

    bool LoadScene(const std::string& sceneAssetName, std::any userData = {});
    bool UnloadScene(const std::string& sceneAssetName, std::any userData = {});
    // A scene built in code (the permanent home scene, tests): loaded at once.
    Scene& AddLoadedScene(std::unique_ptr<Scene> scene);

    bool SceneIsLoaded(std::string_view sceneAssetName) const;
    bool SceneIsLoading(std::string_view sceneAssetName) const;
    bool SceneIsUnloading(std::string_view sceneAssetName) const;
    std::vector<std::string> GetLoadedSceneAssetNames() const;
    std::vector<std::string> GetLoadingSceneAssetNames() const;
    std::vector<std::string> GetUnloadingSceneAssetNames() const;
    Scene* GetScene(std::string_view sceneAssetName) const;
    // In load order, without a copy. The list changes only in Update, AddLoadedScene and Shutdown: a caller that
    // might run one of those while walking it copies it first.
    const std::vector<Scene*>& GetLoadedScenes() const { return m_LoadedView; }
    const std::vector<Scene*>& LoadedScenes() const { return m_LoadedView; }
    // First object with the name among the loaded scenes, in load order.
    GameObject* FindObject(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;

    // Advances loads and unloads.
    void Update(float elapseSeconds, float realElapseSeconds);
    // Component hooks and end-of-frame destruction over every loaded scene.
    void UpdateScenes(float elapseSeconds);
    void LateUpdateScenes(float elapseSeconds);
    void FixedUpdateScenes(float stepSeconds);
    void FlushDestroyed();
    // Unloads everything at once, without callbacks.
    void Shutdown();

    CallbackList<const LoadSceneSuccessArgs&> LoadSceneSuccess;
    CallbackList<const LoadSceneFailureArgs&> LoadSceneFailure;
    CallbackList<const LoadSceneUpdateArgs&> LoadSceneUpdate;
    CallbackList<const UnloadSceneSuccessArgs&> UnloadSceneSuccess;
    CallbackList<const UnloadSceneFailureArgs&> UnloadSceneFailure;

    // The light and fog every loaded scene is drawn with; the game's themes set it.
    RenderSettings& Lighting() { return m_Lighting; }
    const RenderSettings& Lighting() const { return m_Lighting; }

private:
    // Over the scenes loaded when the pass began: one a hook adds (AddLoadedScene) waits for the next pass, and a
    // list emptied by a hook (Shutdown) ends it.
    template <typename Fn>
    void ForEachLoaded(Fn&& fn) {
        const std::size_t count = m_LoadedView.size();
        for (std::size_t i = 0; i < count && i < m_LoadedView.size(); ++i) {
            fn(*m_LoadedView[i]);
        }
    }

    RenderSettings m_Lighting;
    struct Loading {
        std::string Name;
        std::any UserData;
        int Frame = 0;
        float Elapsed = 0.0f;
        bool Cancelled = false;
    };
    struct Unloading {
        std::string Name;
        std::any UserData;
    };

    void FailLoad(const std::string& name, const std::string& message, const std::any& userData);
    void FailUnload(const std::string& name, const std::string& message, const std::any& userData);

    void NotifyUpdate(const std::string& name, float progress, const std::any& userData);
    void NotifySuccess(const std::string& name, float duration, const std::any& userData);
    void NotifyUnloaded(const std::string& name, const std::any& userData);

    SceneSource* m_Source = nullptr;
    EventPool* m_Events = nullptr;
    int m_LoadFrames = 3;
    std::vector<std::unique_ptr<Scene>> m_Loaded;
    std::vector<Scene*> m_LoadedView;  // m_Loaded's scenes, refreshed with it
    std::vector<Loading> m_Loading;
    std::vector<Unloading> m_Unloading;
};

}  // namespace platform
