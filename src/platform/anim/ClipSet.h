#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/AnimationClip.h"

namespace platform {

struct AnimatorState;

// How a part of a model turns and follows. Parts the table does not name turn about their own origin.
// Name: a direct child of the animator's object, or a path "a/b" child by child.
struct RigPart {
    std::string_view Name;
    glm::vec3 Pivot{0.0f};  // [Units: m] joint, in the part's own rest frame (so it scales and turns with it)
    // Siblings whose motion this part rides along with (the first one present wins): a cap point on the head.
    std::vector<std::string_view> Leaders;
};

// The clips of one kind of model, keyed by state name.
struct ClipSet {
    // Channel name that moves the whole model about the animator object's origin: every direct child of that
    // object rides on it, while the object's own transform stays the game's.
    static constexpr std::string_view FigurePart = "Figure";

    std::string_view Name;
    std::vector<RigPart> Parts;
    std::vector<AnimationClip> Clips;

    const AnimationClip* FindClip(std::string_view state) const {
        for (const AnimationClip& clip : Clips) {
            if (clip.State == state) {
                return &clip;
            }
        }
        return nullptr;
    }
    const RigPart* FindPart(std::string_view name) const {
        for (const RigPart& part : Parts) {
            if (part.Name == name) {
                return &part;
            }
        }
        return nullptr;
    }

    // The set with clips for the most of the animator's states; ties go to the earlier set. nullptr when no set
    // knows any of them.
    static const ClipSet* Choose(const std::vector<ClipSet>& sets, const std::vector<AnimatorState>& states);
};

}  // namespace platform
