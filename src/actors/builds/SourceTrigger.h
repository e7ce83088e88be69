#pragma once

#include "platform/scene/Component.h"

namespace arena {

// A start-up flag: protected for a short time after the scene starts, then never again.
class SourceTrigger : public platform::Component {
public:
    static constexpr const char* TypeName = "SourceTrigger";

    bool UseProtected = true;
    float protectedTime = 0.5f;  // [Units: s]

    bool ReadFields(platform::ComponentFields& fields) override;
    void Start() override;
    void Update(float elapseSeconds) override;
};

}  // namespace arena
