#pragma once
// Counts the heap allocations this thread makes while a counter is alive, so that a test can
// show a steady frame allocates nothing. The counting operator new is in AllocationCounter.cpp.
namespace testsupport {

long long AllocationsSoFar();

class AllocationCounter {
public:
    AllocationCounter() : start_(AllocationsSoFar()) {}
    long long Count() const { return AllocationsSoFar() - start_; }

private:
    long long start_;
};

}  // namespace testsupport
