#pragma once

#include <memory>
#include <string>

#include "analytics/AnalysisEnum.h"
#include "platform/event/GameEventArgs.h"

namespace arena {

// A level or championship started or ended; the analytics hub turns it into a progression event.
class AnalysisEvent : public platform::GameEvent<AnalysisEvent> {
public:
    AnalysisEnum analysisEnum = AnalysisEnum::None;
    // The progression, e.g. "Level12".
    std::string CachedDataStr;

    static std::unique_ptr<AnalysisEvent> Create(AnalysisEnum analysis, std::string progression) {
        auto e = std::make_unique<AnalysisEvent>();
        e->analysisEnum = analysis;
        e->CachedDataStr = std::move(progression);
        return e;
    }

    void Clear() override {
        analysisEnum = AnalysisEnum::None;
        CachedDataStr.clear();
    }
};

}  // namespace arena
