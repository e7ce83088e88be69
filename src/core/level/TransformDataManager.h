#pragma once

#include "entity/SingletonMono.h"
#include "types/GameTypes.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// The anchors the camera rig moves between: the default target and view, the loaded level's start node, and the
// map and castle camera nodes of the permanent home page.
class TransformDataManager : public SingletonMono<TransformDataManager> {
public:
    platform::Transform* DefaultTarget = nullptr;
    ViewPort DefaultViewPort = ViewPort::None;
    // The first root object of the loaded level; cleared when the level is unloaded.
    platform::Transform* GameStartNode = nullptr;

    // "MapCameraNode" of the home page's "LevelMap"; nullptr without a home page.
    platform::Transform* MapCameraNode();
    // "CastleCameraNode" of the home page; nullptr without a home page.
    platform::Transform* CastleCameraNode();

private:
    platform::Transform* m_MapCameraNode = nullptr;
    platform::Transform* m_CastleCameraNode = nullptr;
    const platform::Transform* m_FoundUnder = nullptr;
    void Refresh();
};

}  // namespace arena
