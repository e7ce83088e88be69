#pragma once

#include <glm/vec3.hpp>

#include "types/CampType.h"

namespace arena {

// Where a camp's food wave lands: around the camp's dinosaur sites, and only while one of them can still take
// food. The food manager asks the dinosaur build manager unless given another source.
class IFoodsWaveSites {
public:
    virtual ~IFoodsWaveSites() = default;
    virtual bool HasUpGradeBuild(CampType camp) const = 0;
    virtual glm::vec3 GetSameCampPos(CampType camp) const = 0;
    // Waves land outside this radius around GetSameCampPos. [Units: m]
    virtual float GetDinoRadius(CampType camp) const = 0;
};

}  // namespace arena
