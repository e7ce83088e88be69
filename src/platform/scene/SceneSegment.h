#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/ComponentKind.h"

namespace platform {

class Component;
class GameObject;

// One piece of a scene's index: a root's own object, or the whole subtree of a root's child. It holds that piece's
// active objects, live components and the lists the scene hands out, in hierarchy order, and is rebuilt only when
// something inside it changed; the scene's lists are these pieces one after the other, joined per root first.
struct SceneSegment {
    static constexpr std::size_t HookListCount = 3;  // update, late update, fixed update
    // The hook lists, then one list per kind (Other has none).
    static constexpr std::size_t ListCount = HookListCount + ComponentKindCount - 1;
    static constexpr std::size_t KindList(ComponentKind kind) {
        return HookListCount + static_cast<std::size_t>(kind) - 1;
    }

    bool Stale = true;
    std::vector<GameObject*> Objects;
    std::vector<Component*> Live;
    std::vector<Component*> Lists;                // every list, one after the other
    std::array<std::uint32_t, ListCount> Ends{};  // where each list ends in Lists

    // Of a root only: its lists with those of its children's segments, joined again only when one of them changed.
    bool JoinStale = true;
    std::vector<Component*> Joined;
    std::array<std::uint32_t, ListCount> JoinedEnds{};
};

}  // namespace platform
