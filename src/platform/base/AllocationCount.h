#pragma once

#include <cstdint>

namespace platform {

// Heap allocations made so far, as counted by a program that replaces the global operator new and calls
// CountAllocation from it (the arena program does); 0 forever in a program that does not.
std::uint64_t AllocationCount();
void CountAllocation();

}  // namespace platform
