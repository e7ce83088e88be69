#pragma once

#include "analytics/ISocialSDK.h"

namespace arena {

// Runs once at application start; the game asks nothing else of the social SDK.
class SocialSDKInitializer {
public:
    static void Initialize(ISocialSDK& sdk);
};

}  // namespace arena
