#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <utility>

#include "entity/EntityData.h"

namespace arena {

class DinoBuildComponent;

// A dinosaur tower of one build site at one level.
class DinoEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    int DinoLevel = 0;
    DinoBuildComponent* Comp = nullptr;  // the build site; lives as long as the level scene
    float CameraScale = 0.0f;
    int BulletId = 0;
    int ArcherId = 0;
    int HP = 0;
    int Power = 0;
    float AttrackRange = 0.0f;
    float AttrackSpeed = 0.0f;
    float AttrackCount = 0.0f;
    float ModuleScale = 0.0f;
    int UpgradeCount = 0;
    glm::vec3 ColliderSize{0.0f};

private:
    std::string m_Name;
};

}  // namespace arena
