#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long long allocations = 0;
}  // namespace

namespace testsupport {
long long AllocationsSoFar() { return allocations; }
}  // namespace testsupport

// The replacements of operator new in the test program. The nothrow forms are replaced too:
// under AddressSanitizer they would otherwise come from its allocator and be freed by ours
// (std::stable_sort's buffer does that). The pair uses malloc and free, which GCC cannot see
// through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
