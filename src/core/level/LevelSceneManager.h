#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "core/level/LevelSceneInfo.h"
#include "entity/SingletonMono.h"
#include "platform/scene/CallbackList.h"

namespace platform {
class SceneManager;
struct LoadSceneSuccessArgs;
struct LoadSceneFailureArgs;
struct LoadSceneUpdateArgs;
struct UnloadSceneSuccessArgs;
}  // namespace platform

namespace arena {

// Loads, preloads and unloads level scenes beside the home scene through the framework's scene manager, one
// request per slot, and reports through its own callbacks. A load asked for while the last level still unloads
// waits for the unload; a load of the preloaded scene completes from the preload.
class LevelSceneManager : public SingletonMono<LevelSceneManager> {
public:
    using LevelSceneLoad = platform::CallbackList<const std::string&, const std::any&>;
    using LevelSceneLoadUpate = platform::CallbackList<const std::string&, const std::any&, float>;

    LevelSceneInfo PlayScene{LevelSceneType::SimpleLoad};
    LevelSceneInfo PreloadScene{LevelSceneType::Preload};
    LevelSceneInfo UnloadScene{LevelSceneType::Unload};

    LevelSceneLoad OnLevelSceneLoad;
    LevelSceneLoad OnLevelSceneUnLoad;
    LevelSceneLoad OnLevelScenePreload;
    // (scene name, the play slot, progress 0..1)
    LevelSceneLoadUpate OnLevelSceneLoadUpdate;
    // (scene name, why) when the level asked for in the play slot cannot load: no success comes for it.
    platform::CallbackList<const std::string&, const std::string&> OnLevelSceneLoadFailure;

    // Not used; kept with the manager's fields.
    std::string CurLevelPath;
    std::string NextLevelPath;

    ~LevelSceneManager() override;
    // Attaches to GameEntry::Scene when there is one.
    void Awake() override;

    // Subscribes to the scene manager's load, failure, progress and unload callbacks (once; a new manager
    // replaces the old one).
    void Attach(platform::SceneManager& scenes);
    void Detach();

    void Load(std::string path, std::any userData = {});
    void Prelaod(const std::string& path, std::any userData = {});
    void Unload(const std::string& path, std::any userData = {});

private:
    LevelSceneInfo* SlotOf(const std::any& userData);
    void LoadNow(std::string path);
    void OnLoadSuccess(const platform::LoadSceneSuccessArgs& e);
    void OnLoadFailure(const platform::LoadSceneFailureArgs& e);
    void OnLoadUpdate(const platform::LoadSceneUpdateArgs& e);
    void OnUnloadSuccess(const platform::UnloadSceneSuccessArgs& e);
    void LevelLoaded(const std::string& name, const std::any& userData);
    void FinishUnload();

    platform::SceneManager* m_Scenes = nullptr;
    std::uint64_t m_LoadSuccessId = 0;
    std::uint64_t m_LoadFailureId = 0;
    std::uint64_t m_LoadUpdateId = 0;
    std::uint64_t m_UnloadSuccessId = 0;
    std::uint64_t m_UnloadFailureId = 0;
};

}  // namespace arena
