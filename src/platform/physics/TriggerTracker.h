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
    };
    static bool Less(const Pair& l, const Pair& r);
    static Pair Make(ColliderId a, std::int64_t handleA, ColliderId b, std::int64_t handleB);

    std::vector<Pair> m_Previous;  // sorted, unique
    std::vector<Pair> m_Current;
};

}  // namespace platform
