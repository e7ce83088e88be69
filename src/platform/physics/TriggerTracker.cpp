#include "platform/physics/TriggerTracker.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace platform {

bool TriggerTracker::Less(const Pair& l, const Pair& r) {
    return std::tie(l.HandleA, l.A.Index, l.A.Generation, l.HandleB, l.B.Index, l.B.Generation) <
           std::tie(r.HandleA, r.A.Index, r.A.Generation, r.HandleB, r.B.Index, r.B.Generation);
}

TriggerTracker::Pair TriggerTracker::Make(ColliderId a, std::int64_t handleA, ColliderId b, std::int64_t handleB) {
    if (std::tie(handleB, b.Index, b.Generation) < std::tie(handleA, a.Index, a.Generation)) {
        return Pair{b, a, handleB, handleA};
    }
    return Pair{a, b, handleA, handleB};
}

void TriggerTracker::BeginStep() {
    m_Current.clear();
}

void TriggerTracker::AddOverlap(ColliderId a, std::int64_t handleA, ColliderId b, std::int64_t handleB) {
    if (a == b) {
        return;
    }
    m_Current.push_back(Make(a, handleA, b, handleB));
}

std::vector<TriggerEvent> TriggerTracker::EndStep() {
    std::sort(m_Current.begin(), m_Current.end(), Less);
    m_Current.erase(std::unique(m_Current.begin(), m_Current.end(),
                                [](const Pair& l, const Pair& r) { return !Less(l, r) && !Less(r, l); }),
                    m_Current.end());

    std::vector<Pair> exits;
    std::vector<Pair> enters;
    std::set_difference(m_Previous.begin(), m_Previous.end(), m_Current.begin(), m_Current.end(),
                        std::back_inserter(exits), Less);
    std::set_difference(m_Current.begin(), m_Current.end(), m_Previous.begin(), m_Previous.end(),
                        std::back_inserter(enters), Less);
    std::swap(m_Previous, m_Current);
    m_Current.clear();

    std::vector<TriggerEvent> events;
    events.reserve(exits.size() + enters.size());
    for (const Pair& p : exits) {
        events.push_back(TriggerEvent{TriggerPhase::Exit, p.A, p.B, p.HandleA, p.HandleB});
    }
    for (const Pair& p : enters) {
        events.push_back(TriggerEvent{TriggerPhase::Enter, p.A, p.B, p.HandleA, p.HandleB});
    }
    return events;
}

void TriggerTracker::DropPair(ColliderId a, ColliderId b) {
    std::erase_if(m_Previous, [&](const Pair& p) { return (p.A == a && p.B == b) || (p.A == b && p.B == a); });
}

bool TriggerTracker::IsOverlapping(ColliderId a, ColliderId b) const {
    return std::any_of(m_Previous.begin(), m_Previous.end(),
                       [&](const Pair& p) { return (p.A == a && p.B == b) || (p.A == b && p.B == a); });
}

void TriggerTracker::Clear() {
    m_Previous.clear();
    m_Current.clear();
}

}  // namespace platform
