#include "platform/base/AllocationCount.h"

#include <atomic>

namespace platform {

namespace {

// Relaxed: a statistic read between frames, not a synchronisation point.
std::atomic<std::uint64_t> g_Allocations{0};

}  // namespace

std::uint64_t AllocationCount() {
    return g_Allocations.load(std::memory_order_relaxed);
}

void CountAllocation() {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace platform
