#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Text;
}  // namespace platform

namespace arena {

// The match clock: shows the remaining match time, refreshed a few times a second by the form that owns it.
class TimerUI : public platform::Component {
public:
    static constexpr float RefreshTime = 0.3f;  // [Units: s]

    platform::Text* TimeLable = nullptr;

    void OnUpdate(float elapseSeconds);

protected:
    void OnEnable() override;

private:
    float _refreshTime = RefreshTime;
    // Starts full so the first update after opening already shows the time.
    float _refreshTimeAdd = RefreshTime;
};

}  // namespace arena
