#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace platform {

// Turns the overlapping trigger pairs of each step into enter and exit events, once per pair.
// Exits come before enters, so an owner that leaves one volume and enters another in the same step sees the
// leave first; within each group the pairs are sorted by user handle, then collider index.
class TriggerTracker {
public:
    void BeginStep();
    void AddOverlap(ColliderId a, std::int64_t handleA, ColliderId b, std::int64_t handleB);
    std::vector<TriggerEvent> EndStep();

    // Forgets a pair whose enter was never delivered, so no exit follows for it.
    void DropPair(ColliderId a, ColliderId b);
    bool IsOverlapping(ColliderId a, ColliderId b) const;
    int PairCount() const { return static_cast<int>(m_Previous.size()); }
    void Clear();

private:
    struct Pair {
        ColliderId A;
        ColliderId B;
        std::int64_t HandleA;
        std::int64_t HandleB;
        // The ids packed: the sets of pairs are kept in this cheap order, only the events get the handle order.
        std::uint64_t Indices;
        std::uint64_t Generations;
    };
    struct ByIds {
        bool operator()(const Pair& l, const Pair& r) const {
            return l.Indices != r.Indices ? l.Indices < r.Indices : l.Generations < r.Generations;
        }
    };
    struct ByHandles {
        bool operator()(const Pair& l, const Pair& r) const;
    };
    static Pair Make(ColliderId a, std::int64_t handleA, ColliderId b, std::int64_t handleB);

    std::vector<Pair> m_Previous;  // sorted by ids, unique
    std::vector<Pair> m_Current;
    // Kept between steps so a step allocates nothing once the counts have settled.
    std::vector<Pair> m_Exits;
    std::vector<Pair> m_Enters;
    std::vector<Pair> m_Arrived;  // the last full step's pairs as they were added
    bool m_ArrivedValid = false;
};

}  // namespace platform
