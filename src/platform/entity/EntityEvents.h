#pragma once

#include <any>
#include <string>

#include "platform/entity/EntityRef.h"
#include "platform/event/GameEventArgs.h"

namespace platform {

class EntityInstance;
class EntityGroup;
class EntityLogic;

// Event-pool twins of the entity manager's callbacks, for game code that subscribes by event id. They are
// delivered at once (FireNow) inside the manager's update, so the pointers are valid for the handlers; keep Ref
// (or the id), never the pointers, past the handler.

class ShowEntitySuccessEventArgs : public GameEvent<ShowEntitySuccessEventArgs> {
public:
    EntityInstance* ShownEntity = nullptr;
    EntityLogic* Logic = nullptr;
    EntityRef Ref;
    float Duration = 0.0f;  // [Units: real seconds from the request]
    std::any UserData;
    void Clear() override {
        ShownEntity = nullptr;
        Logic = nullptr;
        Ref = {};
        Duration = 0.0f;
        UserData.reset();
    }
};

class ShowEntityFailureEventArgs : public GameEvent<ShowEntityFailureEventArgs> {
public:
    int EntityId = 0;
    std::string EntityLogicType;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    std::any UserData;
    void Clear() override {
        EntityId = 0;
        EntityLogicType.clear();
        EntityAssetName.clear();
        EntityGroupName.clear();
        ErrorMessage.clear();
        UserData.reset();
    }
};

class HideEntityCompleteEventArgs : public GameEvent<HideEntityCompleteEventArgs> {
public:
    int EntityId = 0;
    std::string EntityAssetName;
    EntityGroup* Group = nullptr;
    std::any UserData;
    void Clear() override {
        EntityId = 0;
        EntityAssetName.clear();
        Group = nullptr;
        UserData.reset();
    }
};

}  // namespace platform
