#include "core/level/TransformDataManager.h"

#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"

namespace arena {

void TransformDataManager::Refresh() {
    // Found once per home page; a new home page (a restarted session, a test) is searched again.
    if (m_FoundUnder != GameEntry::HomePageTransform) {
        m_FoundUnder = GameEntry::HomePageTransform;
        m_MapCameraNode = nullptr;
        m_CastleCameraNode = nullptr;
    }
}

platform::Transform* TransformDataManager::MapCameraNode() {
    Refresh();
    if (m_MapCameraNode == nullptr) {
        if (platform::Transform* map = GameEntry::HomePageTransform->Find("LevelMap")) {
            m_MapCameraNode = map->Find("MapCameraNode");
        }
    }
    return m_MapCameraNode;
}

platform::Transform* TransformDataManager::CastleCameraNode() {
    Refresh();
    if (m_CastleCameraNode == nullptr) {
        m_CastleCameraNode = GameEntry::HomePageTransform->Find("CastleCameraNode");
    }
    return m_CastleCameraNode;
}

}  // namespace arena
