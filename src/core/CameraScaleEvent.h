#pragma once

#include <memory>

#include "platform/event/GameEventArgs.h"
#include "types/CampType.h"

namespace arena {

// A dinosaur tower changed level; the local player moves its camera out with its own towers.
class CameraScaleEvent : public platform::GameEvent<CameraScaleEvent> {
public:
    float Scale = 0.0f;
    int Level = 0;
    ::arena::CampType CampType = ::arena::CampType::Public;

    static std::unique_ptr<CameraScaleEvent> Create(float scale, int level, ::arena::CampType camp) {
        auto e = std::make_unique<CameraScaleEvent>();
        e->Scale = scale;
        e->Level = level;
        e->CampType = camp;
        return e;
    }

    void Clear() override {
        Scale = 0.0f;
        Level = 0;
        CampType = ::arena::CampType::Public;
    }
};

}  // namespace arena
