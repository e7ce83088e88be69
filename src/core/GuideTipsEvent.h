#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/event/GameEventArgs.h"

namespace arena {

// A tutorial step asks for its instruction line; Finsh marks the last one (the match screen shows its normal
// section again).
class GuideTipsEvent : public platform::GameEvent<GuideTipsEvent> {
public:
    bool Finsh = false;
    std::string Tips;
    glm::vec4 LableColor{1.0f};

    static std::unique_ptr<GuideTipsEvent> Create(bool finsh, std::string tips, const glm::vec4& lableColor) {
        auto e = std::make_unique<GuideTipsEvent>();
        e->Finsh = finsh;
        e->Tips = std::move(tips);
        e->LableColor = lableColor;
        return e;
    }

    void Clear() override {
        Finsh = false;
        Tips.clear();
        LableColor = glm::vec4(1.0f);
    }
};

}  // namespace arena
