#pragma once

#include <any>
#include <string>

namespace arena {

enum class LevelSceneState {
    None = 0,
    Loading = 1,
    Loaded = 2,
    UnLoading = 3,
    Unloaded = 4,
    WaitingForUnload = 5,
    WaitingForPreload = 6
};

enum class LevelSceneType { None = 0, SimpleLoad = 1, Preload = 2, Unload = 3 };

// One load slot of the level-scene manager. Its address travels as the scene manager's user data, so the
// framework callbacks can tell the slots apart.
class LevelSceneInfo {
public:
    explicit LevelSceneInfo(LevelSceneType type) : sceneType(type) {}
    LevelSceneInfo(const LevelSceneInfo&) = delete;
    LevelSceneInfo& operator=(const LevelSceneInfo&) = delete;

    LevelSceneType SceneType() const { return sceneType; }

    // Frees the slot: no scene, no user data.
    void Reset(LevelSceneState state) {
        path.clear();
        State = state;
        UserData.reset();
    }

    std::string path;
    LevelSceneState State = LevelSceneState::None;
    std::any UserData;

private:
    LevelSceneType sceneType;
};

}  // namespace arena
