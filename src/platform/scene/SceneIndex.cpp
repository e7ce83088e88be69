/*
 * Builds flat lists of live components and active objects out of cached segments. A changed
 * version makes a query join its lists again, and the stale flags decide which segments are walked
 * again for it, so a change has to set both. Hook and kind lists are joined per root and then per
 * scene, while the live and object lists come straight from the segments. Callers get references
 * to members, whose content changes at the next join.
 */
#include "platform/scene/SceneIndex.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace platform {

namespace {

template <typename T>
void Append(std::vector<T>& to, const std::vector<T>& from, std::size_t begin, std::size_t end) {
    if (end > begin) {
        to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(begin),
                  from.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

}  // namespace

// Slots are bit positions: 0, 1 and 2 give the hook values 1, 2 and 4.
Component::Hook SceneIndex::HookOfSlot(std::size_t slot) {
    return static_cast<Component::Hook>(1u << slot);
}

void SceneIndex::MarkStale(GameObject& object) {
    // The head is the object itself when it is a root or a root's child, else its ancestor just below the root.
    GameObject* head = &object;
    GameObject* root = &object;
    // The head trails the root by one step. For root R, child A and grandchild B, marking B ends
    // with head A and root R, while marking R leaves both at R.
    for (Transform* node = object.m_Transform.m_Parent; node != nullptr; node = node->m_Parent) {
        head = root;
        root = node->m_GameObject;
    }
    if (head->m_IndexSegment != nullptr) {
        head->m_IndexSegment->Stale = true;
    }
    // A root's joined lists contain those of its children's segments, so they go stale with any of
    // them.
    if (root->m_IndexSegment != nullptr) {
        root->m_IndexSegment->JoinStale = true;
    }
}

template <typename Fn>
void SceneIndex::ForEachSegment(Fn&& fn) {
    for (const auto& root : m_Roots) {
        if (!root->ActiveInHierarchy()) {
            continue;  // nothing below it is active either
        }
        fn(Fresh(*root, false));
        for (Transform* child : root->m_Transform.m_Children) {
            GameObject& head = *child->m_GameObject;
            // An inactive head is passed over without a rebuild, so its stale flag stays set until
            // it is active again.
            if (head.ActiveInHierarchy()) {
                fn(Fresh(head, true));
            }
        }
    }
}

// Returns the head's segment, creating it on first use and rebuilding it when stale. Without
// subtree it covers the head object alone, which is how roots are kept.
SceneSegment& SceneIndex::Fresh(GameObject& head, bool subtree) {
    if (head.m_IndexSegment == nullptr) {
        head.m_IndexSegment = std::make_unique<SceneSegment>();
    }
    SceneSegment& segment = *head.m_IndexSegment;
    if (segment.Stale) {
        segment.Objects.clear();
        segment.Live.clear();
        for (auto& list : m_Sorting) {
            list.clear();
        }
        Collect(head, subtree, segment);
        segment.Lists.clear();
        // Packs the lists end to end into one vector, with Ends[i] marking where list i stops and
        // the next begins. Lists of 2, 0 and 3 entries give the ends 2, 2 and 5, so the second one
        // reads as empty.
        for (std::size_t i = 0; i < SceneSegment::ListCount; ++i) {
            segment.Lists.insert(segment.Lists.end(), m_Sorting[i].begin(), m_Sorting[i].end());
            segment.Ends[i] = static_cast<std::uint32_t>(segment.Lists.size());
        }
        segment.Stale = false;
    }
    return segment;
}

// Adds an object before its children, which gives the lists their hierarchy order. One component
// can land in several lists: one for each hook it uses and one for its kind.
void SceneIndex::Collect(GameObject& object, bool subtree, SceneSegment& segment) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    segment.Objects.push_back(&object);
    for (const auto& owned : object.m_Components) {
        Component* component = owned.get();
        if (component->m_Destroyed) {
            continue;
        }
        if (component->m_Enabled) {
            segment.Live.push_back(component);
            for (std::size_t slot = 0; slot < SceneSegment::HookListCount; ++slot) {
                if (!component->SkipsHook(HookOfSlot(slot))) {
                    m_Sorting[slot].push_back(component);
                }
            }
        }
        if (component->m_Kind != ComponentKind::Other) {
            m_Sorting[SceneSegment::KindList(component->m_Kind)].push_back(component);
        }
    }
    if (subtree) {
        for (Transform* child : object.m_Transform.m_Children) {
            Collect(*child->m_GameObject, true, segment);
        }
    }
}

const SceneSegment& SceneIndex::Joined(GameObject& root) {
    SceneSegment& joined = Fresh(root, false);
    if (joined.JoinStale) {
        // Kept apart from m_Sorting because the calls to Fresh below may rebuild a segment in the
        // middle of the join, which clears m_Sorting.
        for (auto& list : m_Joining) {
            list.clear();
        }
        auto add = [&](const SceneSegment& segment) {
            std::size_t begin = 0;
            for (std::size_t i = 0; i < SceneSegment::ListCount; ++i) {
                Append(m_Joining[i], segment.Lists, begin, segment.Ends[i]);
                begin = segment.Ends[i];
            }
        };
        // The root's own components go in first, so they come before those of its children in each
        // list.
        add(joined);
        for (Transform* child : root.m_Transform.m_Children) {
            GameObject& head = *child->m_GameObject;
            if (head.ActiveInHierarchy()) {
                add(Fresh(head, true));
            }
        }
        joined.Joined.clear();
        for (std::size_t i = 0; i < SceneSegment::ListCount; ++i) {
            joined.Joined.insert(joined.Joined.end(), m_Joining[i].begin(), m_Joining[i].end());
            joined.JoinedEnds[i] = static_cast<std::uint32_t>(joined.Joined.size());
        }
        joined.JoinStale = false;
    }
    return joined;
}

// Joins the lists of all hooks and kinds in one go; further calls with the same version just
// return the one asked for.
const std::vector<Component*>& SceneIndex::HookList(std::size_t slot, std::uint64_t version) {
    if (m_ListsVersion != version) {
        for (auto& list : m_Lists) {
            list.clear();
        }
        for (const auto& root : m_Roots) {
            if (!root->ActiveInHierarchy()) {
                continue;
            }
            const SceneSegment& joined = Joined(*root);
            std::size_t begin = 0;
            for (std::size_t i = 0; i < SceneSegment::ListCount; ++i) {
                Append(m_Lists[i], joined.Joined, begin, joined.JoinedEnds[i]);
                begin = joined.JoinedEnds[i];
            }
        }
        m_ListsVersion = version;
    }
    return m_Lists[slot];
}

const std::vector<Component*>& SceneIndex::KindList(ComponentKind kind, std::uint64_t version) {
    if (kind == ComponentKind::Other) {
        // Static because the caller gets a reference, which has to outlive this call.
        static const std::vector<Component*> none;
        return none;
    }
    // Called to bring all lists up to date; its result is not used, so slot 0 serves as well as
    // another.
    HookList(0, version);
    return m_Lists[SceneSegment::KindList(kind)];
}

const std::vector<Component*>& SceneIndex::LiveComponents(std::uint64_t version) {
    if (m_FlatVersion != version) {
        m_Live.clear();
        m_Objects.clear();
        // Both flat lists are filled in the same walk, which is why ActiveObjects only has to call
        // this method first.
        ForEachSegment([&](const SceneSegment& segment) {
            Append(m_Live, segment.Live, 0, segment.Live.size());
            Append(m_Objects, segment.Objects, 0, segment.Objects.size());
        });
        m_FlatVersion = version;
    }
    return m_Live;
}

const std::vector<GameObject*>& SceneIndex::ActiveObjects(std::uint64_t version) {
    LiveComponents(version);
    return m_Objects;
}

void SceneIndex::PruneHookList(std::size_t slot, std::uint64_t version) {
    if (m_ListsVersion != version) {
        return;  // joined anew before its next use anyway
    }
    const Component::Hook hook = HookOfSlot(slot);
    // Removal here lasts only until the next join, which copies from the segments again. Marking
    // the segment stale makes its rebuild leave the component out as well; the version stays as it
    // is, so nothing is rebuilt now.
    std::erase_if(m_Lists[slot], [&](Component* component) {
        if (!component->SkipsHook(hook)) {
            return false;
        }
        MarkStale(*component->m_GameObject);
        return true;
    });
}

}  // namespace platform
