/*
 * Builds ad events and queues them on the event pool, moving the result and scene along instead of
 * copying them.
 */
#include "ads/KivADEvent.h"

#include "ads/AdComponent.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"

namespace arena {

std::unique_ptr<KivADEvent> KivADEvent::Create(KivADType type, KivADAction action, std::optional<ADResult> result,
                                               std::string scene) {
    auto e = std::make_unique<KivADEvent>();
    e->Type = type;
    e->Action = action;
    e->Result = std::move(result);
    if (GameEntry::AD->helper != nullptr) {
        // Copied into the event, so replacing the helper while the event waits in the pool does
        // not change what it reports.
        e->SDKPlatform = GameEntry::AD->helper->Alias();
    }
    e->ADScene = std::move(scene);
    return e;
}

void KivADEvent::Fire(const void* sender, KivADType type, KivADAction action, std::optional<ADResult> result,
                      std::string scene) {
    GameEntry::Event->Fire(sender, Create(type, action, std::move(result), std::move(scene)));
}

}  // namespace arena
