#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/PartPose.h"

namespace platform {

// The pose of one part as a function of the clip's phase: 0..1 over the state's length. A looping clip must give
// the same pose at 0 and 1; a one-shot clip holds its pose at 1 once the state has finished.
using PartPoseFunction = PartPose (*)(float phase);

struct ClipChannel {
    std::string_view Part;  // a child name under the animator's object, or ClipSet::FigurePart
    PartPoseFunction Pose = nullptr;
};

// A procedural clip for one animator state. Poses are written against the phase, so the state's own length in the
// animator decides the tempo and NormalizedTime 1 is exactly where the clip ends.
struct AnimationClip {
    std::string_view State;
    float Length = 1.0f;  // [Units: s] [Limit: > 0] what the content gives the state; the animator's value wins
    bool Loop = true;     // what the content gives the state; the animator's flag wins
    std::vector<ClipChannel> Channels;
};

}  // namespace platform
