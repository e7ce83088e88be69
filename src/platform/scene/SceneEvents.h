#pragma once

#include <any>
#include <string>

#include "platform/event/GameEventArgs.h"

namespace platform {

// Event-pool twins of the scene manager's callbacks, for game code that subscribes by event id. Each carries the
// scene asset name and the user data of the request; they are delivered at once (FireNow), in the same update
// as the callback.

class LoadSceneSuccessEventArgs : public GameEvent<LoadSceneSuccessEventArgs> {
public:
    std::string SceneAssetName;
    float Duration = 0.0f;  // [Units: real seconds from the request]
    std::any UserData;
    void Clear() override {
        SceneAssetName.clear();
        Duration = 0.0f;
        UserData.reset();
    }
};

class LoadSceneFailureEventArgs : public GameEvent<LoadSceneFailureEventArgs> {
public:
    std::string SceneAssetName;
    std::string ErrorMessage;
    std::any UserData;
    void Clear() override {
        SceneAssetName.clear();
        ErrorMessage.clear();
        UserData.reset();
    }
};

class LoadSceneUpdateEventArgs : public GameEvent<LoadSceneUpdateEventArgs> {
public:
    std::string SceneAssetName;
    float Progress = 0.0f;  // [Limit: 0..1]
    std::any UserData;
    void Clear() override {
        SceneAssetName.clear();
        Progress = 0.0f;
        UserData.reset();
    }
};

class UnloadSceneSuccessEventArgs : public GameEvent<UnloadSceneSuccessEventArgs> {
public:
    std::string SceneAssetName;
    std::any UserData;
    void Clear() override {
        SceneAssetName.clear();
        UserData.reset();
    }
};

class UnloadSceneFailureEventArgs : public GameEvent<UnloadSceneFailureEventArgs> {
public:
    std::string SceneAssetName;
    std::string ErrorMessage;
    std::any UserData;
    void Clear() override {
        SceneAssetName.clear();
        ErrorMessage.clear();
        UserData.reset();
    }
};

}  // namespace platform
