/*
 * Adds up frame time and rewrites the label with the remaining match time whenever the interval
 * has passed.
 */
#include "ui/match/TimerUI.h"

#include <vector>

#include "core/TimeManager.h"
#include "entity/MathUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace arena {

void TimerUI::OnEnable() {
    const std::vector<platform::Text*> texts = GetGameObject().GetComponentsInChildren<platform::Text>(true);
    TimeLable = texts.empty() ? nullptr : texts.front();
}

void TimerUI::OnUpdate(float elapseSeconds) {
    _refreshTimeAdd += elapseSeconds;
    if (_refreshTimeAdd < _refreshTime) {
        return;
    }
    // Set to zero rather than reduced by the interval, so a long frame causes one refresh: after
    // 0.5 s nothing carries over.
    _refreshTimeAdd = 0.0f;
    if (TimeLable != nullptr) {
        TimeLable->SetText(MathUtility::SecTohms(TimeManager::Instance().GetSurplusTime()));
    }
}

}  // namespace arena
