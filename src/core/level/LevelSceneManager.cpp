/*
 * Runs level loads through three slots whose addresses travel with each request and identify the
 * callback that comes back. A play request either starts at once, is parked in PlayScene until an
 * unload or preload ends, or completes immediately from a finished preload. The slot states decide
 * which, so they must be updated before a parked request is retried. Results reach the game
 * through the manager's own callback lists.
 */
#include "core/level/LevelSceneManager.h"

#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"

namespace arena {

// The subscribed handlers capture this, so they must be removed before the object goes away.
LevelSceneManager::~LevelSceneManager() {
    Detach();
}

void LevelSceneManager::Awake() {
    SingletonMono<LevelSceneManager>::Awake();
    if (GameEntry::Scene != nullptr) {
        Attach(*GameEntry::Scene);
    }
}

// Attaching the same manager again changes nothing, which avoids double subscriptions. For a
// different one the old handlers go first, while m_Scenes still names the manager that issued the
// ids.
void LevelSceneManager::Attach(platform::SceneManager& scenes) {
    if (m_Scenes == &scenes) {
        return;
    }
    Detach();
    m_Scenes = &scenes;
    m_LoadSuccessId =
        scenes.LoadSceneSuccess.Add([this](const platform::LoadSceneSuccessArgs& e) { OnLoadSuccess(e); });
    m_LoadFailureId =
        scenes.LoadSceneFailure.Add([this](const platform::LoadSceneFailureArgs& e) { OnLoadFailure(e); });
    m_LoadUpdateId = scenes.LoadSceneUpdate.Add([this](const platform::LoadSceneUpdateArgs& e) { OnLoadUpdate(e); });
    m_UnloadSuccessId =
        scenes.UnloadSceneSuccess.Add([this](const platform::UnloadSceneSuccessArgs& e) { OnUnloadSuccess(e); });
    // An unload the framework refuses (the scene never finished loading) must not leave the unload slot busy, or
    // every later load would wait for it forever.
    m_UnloadFailureId = scenes.UnloadSceneFailure.Add([this](const platform::UnloadSceneFailureArgs& e) {
        if (SlotOf(e.UserData) == &UnloadScene) {
            FinishUnload();
        }
    });
}

void LevelSceneManager::Detach() {
    if (m_Scenes == nullptr) {
        return;
    }
    m_Scenes->LoadSceneSuccess.Remove(m_LoadSuccessId);
    m_Scenes->LoadSceneFailure.Remove(m_LoadFailureId);
    m_Scenes->LoadSceneUpdate.Remove(m_LoadUpdateId);
    m_Scenes->UnloadSceneSuccess.Remove(m_UnloadSuccessId);
    m_Scenes->UnloadSceneFailure.Remove(m_UnloadFailureId);
    m_Scenes = nullptr;
}

// Yields a slot only when the user data holds exactly a LevelSceneInfo pointer to one of this
// object's own slots. Other data, such as that of a scene loaded by someone else, gives nullptr,
// and the handlers ignore the event.
LevelSceneInfo* LevelSceneManager::SlotOf(const std::any& userData) {
    LevelSceneInfo* const* slot = std::any_cast<LevelSceneInfo*>(&userData);
    if (slot == nullptr || *slot == nullptr) {
        return nullptr;
    }
    switch ((*slot)->SceneType()) {
        case LevelSceneType::SimpleLoad:
            return *slot == &PlayScene ? &PlayScene : nullptr;
        case LevelSceneType::Preload:
            return *slot == &PreloadScene ? &PreloadScene : nullptr;
        case LevelSceneType::Unload:
            return *slot == &UnloadScene ? &UnloadScene : nullptr;
        case LevelSceneType::None:
            break;
    }
    return nullptr;
}

// The path is taken by value because callers pass PlayScene.path itself, which the Reset calls
// here would otherwise clear before it is used.
void LevelSceneManager::Load(std::string path, std::any userData) {
    // The request is only parked here; FinishUnload calls Load again with the stored path.
    if (UnloadScene.State == LevelSceneState::UnLoading) {
        PlayScene.Reset(LevelSceneState::WaitingForUnload);
        PlayScene.path = path;
        return;
    }
    if (path != PreloadScene.path) {
        LoadNow(path);
        return;
    }
    if (PreloadScene.State == LevelSceneState::Loaded) {
        // Emptying the preload slot also clears its path, so a later load of the same scene goes
        // to the scene manager instead of matching a used-up preload.
        PreloadScene.Reset(LevelSceneState::None);
        // The play slot now holds the level, as after a load of its own.
        PlayScene.Reset(LevelSceneState::Loaded);
        PlayScene.path = path;
        // Listeners of OnLevelSceneLoad run before Load returns in this case.
        LevelLoaded(path, userData);
    } else if (PreloadScene.State == LevelSceneState::Loading) {
        // The preload's own success or failure event finishes this request, so no second load is
        // issued for the scene.
        PlayScene.Reset(LevelSceneState::WaitingForPreload);
        PlayScene.path = path;
    }
}

void LevelSceneManager::LoadNow(std::string path) {
    PlayScene.Reset(LevelSceneState::Loading);
    PlayScene.path = path;
    if (m_Scenes == nullptr) {
        platform::Log::Error("Level scene '{0}' cannot load: there is no scene manager.", path);
        return;
    }
    m_Scenes->LoadScene(path, &PlayScene);
}

void LevelSceneManager::Prelaod(const std::string& path, std::any userData) {
    if (m_Scenes == nullptr) {
        platform::Log::Error("Level scene '{0}' cannot preload: there is no scene manager.", path);
        return;
    }
    if (m_Scenes->SceneIsLoaded(path)) {
        return;
    }
    // The slot is filled before the request goes out, so a callback finds its state and user data
    // in place.
    PreloadScene.Reset(LevelSceneState::Loading);
    PreloadScene.path = path;
    PreloadScene.UserData = std::move(userData);
    m_Scenes->LoadScene(path, &PreloadScene);
}

void LevelSceneManager::Unload(const std::string& path, std::any userData) {
    // From here until FinishUnload, each Load is parked rather than started.
    UnloadScene.Reset(LevelSceneState::UnLoading);
    UnloadScene.path = path;
    UnloadScene.UserData = std::move(userData);
    if (m_Scenes == nullptr) {
        platform::Log::Error("Level scene '{0}' cannot unload: there is no scene manager.", path);
        FinishUnload();
        return;
    }
    m_Scenes->UnloadScene(path, &UnloadScene);
}

void LevelSceneManager::OnLoadSuccess(const platform::LoadSceneSuccessArgs& e) {
    LevelSceneInfo* slot = SlotOf(e.UserData);
    if (slot == &PreloadScene) {
        // A copy, so listeners keep valid data even if they cause the slot to be reset.
        const std::any userData = PreloadScene.UserData;
        OnLevelScenePreload.Invoke(e.SceneAssetName, userData);
        PreloadScene.UserData.reset();
        // Must be set before the Load below, which completes only from a preload marked Loaded.
        // The path stays in the slot for the same reason. Example: Load of A during A's preload
        // parks the play slot; this event marks the preload Loaded, and the second Load raises
        // OnLevelSceneLoad for A.
        PreloadScene.State = LevelSceneState::Loaded;
        if (PlayScene.path == e.SceneAssetName && PlayScene.State == LevelSceneState::WaitingForPreload) {
            Load(e.SceneAssetName);
        }
    } else if (slot == &PlayScene) {
        const std::any userData = PlayScene.UserData;
        LevelLoaded(e.SceneAssetName, userData);
        PlayScene.State = LevelSceneState::Loaded;
        PlayScene.UserData.reset();
    }
}

void LevelSceneManager::OnLoadFailure(const platform::LoadSceneFailureArgs& e) {
    // The mode waits for its level in Loading: it must hear that the level is not coming. A request refused
    // because the same scene is still on its way is not that: the load under way reports for it.
    if (m_Scenes != nullptr && m_Scenes->SceneIsLoading(e.SceneAssetName)) {
        return;
    }
    LevelSceneInfo* slot = SlotOf(e.UserData);
    // A failed preload is silent unless the play slot waits for that very scene; then the failure
    // counts as the level's own and is reported below.
    if (slot == &PreloadScene) {
        PreloadScene.Reset(LevelSceneState::None);
        if (PlayScene.path != e.SceneAssetName || PlayScene.State != LevelSceneState::WaitingForPreload) {
            return;
        }
    } else if (slot != &PlayScene) {
        return;
    }
    // Reset before the callback, so a listener may start another load without having its slot
    // wiped afterwards.
    PlayScene.Reset(LevelSceneState::None);
    platform::Log::Error("Level scene '{0}' did not load: {1}", e.SceneAssetName, e.ErrorMessage);
    OnLevelSceneLoadFailure.Invoke(e.SceneAssetName, e.ErrorMessage);
}

void LevelSceneManager::LevelLoaded(const std::string& name, const std::any& userData) {
    platform::Log::Info("Level Load");
    OnLevelSceneLoad.Invoke(name, userData);
}

void LevelSceneManager::OnLoadUpdate(const platform::LoadSceneUpdateArgs& e) {
    // Progress of a preload is not passed on, even while the play slot waits for it.
    if (SlotOf(e.UserData) == &PlayScene) {
        OnLevelSceneLoadUpdate.Invoke(PlayScene.path, std::any(&PlayScene), e.Progress);
    }
}

void LevelSceneManager::OnUnloadSuccess(const platform::UnloadSceneSuccessArgs& e) {
    if (SlotOf(e.UserData) != &UnloadScene) {
        return;
    }
    platform::Log::Info("Level UnLoad");
    const std::any userData = UnloadScene.UserData;
    // The unload slot is still UnLoading during this callback, so a Load made by a listener is
    // parked and then started by FinishUnload.
    OnLevelSceneUnLoad.Invoke(e.SceneAssetName, userData);
    FinishUnload();
}

void LevelSceneManager::FinishUnload() {
    // The state has to leave UnLoading first, or the Load below would park the request again.
    UnloadScene.Reset(LevelSceneState::Unloaded);
    if (PlayScene.State == LevelSceneState::WaitingForUnload) {
        Load(PlayScene.path);
    }
}

}  // namespace arena
