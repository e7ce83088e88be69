#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/SceneSegment.h"

namespace platform {

class GameObject;

// A scene's index of what is live, kept in segments (a root's own object; the subtree of each child of a root) so
// that a change of structure rebuilds only the segments it touched before they are joined again. Each list is
// handed out as of a structure version of the scene and joined anew when the version moved on.
class SceneIndex {
public:
    using Roots = std::vector<std::unique_ptr<GameObject>>;

    explicit SceneIndex(const Roots& roots) : m_Roots(roots) {}
    SceneIndex(const SceneIndex&) = delete;
    SceneIndex& operator=(const SceneIndex&) = delete;

    // Enabled components of active objects that may still do something in the hook (slot 0 update, 1 late
    // update, 2 fixed update).
    const std::vector<Component*>& HookList(std::size_t slot, std::uint64_t version);
    // Components of the kind on active objects, enabled or not, destroyed ones left out.
    const std::vector<Component*>& KindList(ComponentKind kind, std::uint64_t version);
    const std::vector<Component*>& LiveComponents(std::uint64_t version);
    const std::vector<GameObject*>& ActiveObjects(std::uint64_t version);

    // Drops from a hook list (when it is the one of this version) what no longer uses the hook; their segments
    // drop them at their next rebuild.
    void PruneHookList(std::size_t slot, std::uint64_t version);

    // The segment that holds the object is rebuilt before it is next joined: something in it, or its place, changed.
    static void MarkStale(GameObject& object);

private:
    static Component::Hook HookOfSlot(std::size_t slot);
    // Calls fn with every segment of an active head in hierarchy order, rebuilding the stale ones first.
    template <typename Fn>
    void ForEachSegment(Fn&& fn);
    SceneSegment& Fresh(GameObject& head, bool subtree);
    // The root's segment with its joined lists up to date.
    const SceneSegment& Joined(GameObject& root);
    void Collect(GameObject& object, bool subtree, SceneSegment& segment);

    const Roots& m_Roots;
    std::uint64_t m_ListsVersion = 0;  // 0: never built; scene versions start at 1
    std::uint64_t m_FlatVersion = 0;
    std::vector<Component*> m_Lists[SceneSegment::ListCount];
    std::vector<Component*> m_Live;
    std::vector<GameObject*> m_Objects;
    std::vector<Component*> m_Sorting[SceneSegment::ListCount];  // a segment's lists while it is rebuilt
    std::vector<Component*> m_Joining[SceneSegment::ListCount];  // a root's lists while they are joined
};

}  // namespace platform
