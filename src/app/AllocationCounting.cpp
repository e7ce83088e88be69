#include <cstdlib>
#include <new>

#include "platform/base/AllocationCount.h"

// The program's own operator new counts every heap allocation for the headless frame profile; the sized and aligned
// deletes and the array forms come back to these.

void* operator new(std::size_t size) {
    platform::CountAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    platform::CountAllocation();
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
