#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/ADResult.h"
#include "ads/KivADType.h"
#include "platform/event/GameEventArgs.h"

namespace arena {

// An ad outcome on the event pool, for whoever tracks ads (analytics, the presentation).
class KivADEvent : public platform::GameEvent<KivADEvent> {
public:
    KivADType Type = KivADType::Undefined;
    KivADAction Action = KivADAction::Undefined;
    std::optional<ADResult> Result;
    // The ad helper's alias at the time the event was made; empty without an ad component.
    std::string SDKPlatform;
    std::string ADScene;

    static std::unique_ptr<KivADEvent> Create(KivADType type, KivADAction action, std::optional<ADResult> result,
                                              std::string scene);
    // Fires an event made by Create on GameEntry::Event (at the next pool update); skipped without a pool.
    static void Fire(const void* sender, KivADType type, KivADAction action, std::optional<ADResult> result,
                     std::string scene);

    void Clear() override {
        Type = KivADType::Undefined;
        Action = KivADAction::Undefined;
        Result.reset();
        SDKPlatform.clear();
    }
};

}  // namespace arena
