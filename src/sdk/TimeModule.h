#pragma once

namespace OrvSDK {

// The timer kit's video-watching flag: set when a rewarded video is requested, cleared by its result message.
class TimeModule {
public:
    inline static bool IsLookVideo = false;
};

}  // namespace OrvSDK
