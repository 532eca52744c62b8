#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long long allocations = 0;
}  // namespace

namespace testsupport {
long long AllocationsSoFar() { return allocations; }
}  // namespace testsupport

// The one replacement of the plain operator new in the test program; the array and nothrow
// forms go through it. The pair uses malloc and free, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
