/*
 * Starts the given social SDK with two callbacks that only write log lines.
 */
#include "analytics/SocialSDKInitializer.h"

#include "platform/base/Log.h"

namespace arena {

void SocialSDKInitializer::Initialize(ISocialSDK& sdk) {
    // The completion callback keeps this pointer, so the SDK object must outlive it.
    ISocialSDK* s = &sdk;
    sdk.Init(
        [s] {
            platform::Log::Info("OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'", s->IsLoggedIn(),
                                s->IsInitialized());
        },
        [](bool isGameShown) { platform::Log::Info("Is game shown: {0}", isGameShown); });
}

}  // namespace arena
