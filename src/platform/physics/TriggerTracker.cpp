/*
 * Collects the overlapping pairs of one step and compares them with the pairs kept from the step
 * before. BeginStep empties the current list, AddOverlap appends to it, and EndStep turns the
 * difference of the two sets into events and keeps the new set for the next round. DropPair and
 * IsOverlapping work on that kept set.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace platform {

bool TriggerTracker::ByHandles::operator()(const Pair& l, const Pair& r) const {
    return std::tie(l.HandleA, l.A.Index, l.A.Generation, l.HandleB, l.B.Index, l.B.Generation) <
           std::tie(r.HandleA, r.A.Index, r.A.Generation, r.HandleB, r.B.Index, r.B.Generation);
}

TriggerTracker::Pair TriggerTracker::Make(ColliderId a, std::int64_t handleA, ColliderId b, std::int64_t handleB) {
    // A fixed order inside the pair makes (a, b) and (b, a) the same entry. The handles of two ids
    // must stay the same between steps for this order to hold.
    if (std::tie(handleB, b.Index, b.Generation) < std::tie(handleA, a.Index, a.Generation)) {
        std::swap(a, b);
        std::swap(handleA, handleB);
    }
    return Pair{a,
                b,
                handleA,
                handleB,
                (std::uint64_t{a.Index} << 32u) | b.Index,
                (std::uint64_t{a.Generation} << 32u) | b.Generation};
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
    const auto sameIds = [](const Pair& l, const Pair& r) {
        return l.Indices == r.Indices && l.Generations == r.Generations;
    };
    // Most steps find the very pairs of the step before, in the same order: nothing began or ended.
    if (m_ArrivedValid && std::equal(m_Current.begin(), m_Current.end(), m_Arrived.begin(), m_Arrived.end(), sameIds)) {
        m_Current.clear();
        return {};
    }
    // Copied before sorting, because the shortcut compares pairs in the order they were added.
    m_Arrived = m_Current;
    m_ArrivedValid = true;

    const ByIds byIds;
    std::sort(m_Current.begin(), m_Current.end(), byIds);
    m_Current.erase(std::unique(m_Current.begin(), m_Current.end(), sameIds), m_Current.end());

    m_Exits.clear();
    m_Enters.clear();
    // Both ranges must already be sorted by byIds. With previous pairs {1-2, 1-3} and current
    // pairs {1-3, 2-4}, 1-2 exits and 2-4 enters.
    std::set_difference(m_Previous.begin(), m_Previous.end(), m_Current.begin(), m_Current.end(),
                        std::back_inserter(m_Exits), byIds);
    std::set_difference(m_Current.begin(), m_Current.end(), m_Previous.begin(), m_Previous.end(),
                        std::back_inserter(m_Enters), byIds);
    std::sort(m_Exits.begin(), m_Exits.end(), ByHandles{});
    std::sort(m_Enters.begin(), m_Enters.end(), ByHandles{});
    std::swap(m_Previous, m_Current);
    m_Current.clear();

    std::vector<TriggerEvent> events;
    events.reserve(m_Exits.size() + m_Enters.size());
    for (const Pair& p : m_Exits) {
        events.push_back(TriggerEvent{TriggerPhase::Exit, p.A, p.B, p.HandleA, p.HandleB});
    }
    for (const Pair& p : m_Enters) {
        events.push_back(TriggerEvent{TriggerPhase::Enter, p.A, p.B, p.HandleA, p.HandleB});
    }
    return events;
}

void TriggerTracker::DropPair(ColliderId a, ColliderId b) {
    // m_Previous may now differ from m_Arrived. With the shortcut left on, a dropped pair that
    // still overlaps in the next step would get no new enter.
    m_ArrivedValid = false;
    std::erase_if(m_Previous, [&](const Pair& p) { return (p.A == a && p.B == b) || (p.A == b && p.B == a); });
}

bool TriggerTracker::IsOverlapping(ColliderId a, ColliderId b) const {
    return std::any_of(m_Previous.begin(), m_Previous.end(),
                       [&](const Pair& p) { return (p.A == a && p.B == b) || (p.A == b && p.B == a); });
}

void TriggerTracker::Clear() {
    m_Previous.clear();
    m_Current.clear();
    m_Exits.clear();
    m_Enters.clear();
    m_Arrived.clear();
    m_ArrivedValid = false;
}

}  // namespace platform
