#pragma once

#include "analytics/ISocialSdk.h"

namespace arena {

// Runs once at application start; the game asks nothing else of the social SDK.
class SocialSdkInitializer {
public:
    static void Initialize(ISocialSdk& sdk);
};

}  // namespace arena
