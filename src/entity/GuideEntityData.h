/*
 * Extends EntityData with what a tutorial marker needs; the guide node is a raw pointer, null
 * until set and not deleted here.
 */
#pragma once

#include <string>
#include <utility>

#include "entity/EntityData.h"

namespace arena {

class ILevelGuide;

// A tutorial marker.
class GuideEntityData : public EntityData {
public:
    using EntityData::EntityData;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    bool ShowCameraAnim = false;
    ILevelGuide* GuideNode = nullptr;

private:
    std::string m_Name;
};

}  // namespace arena
