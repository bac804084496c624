#pragma once
// Counts heap allocations made on the calling thread while a counter is alive. The game tests'
// global operator new is replaced for this (CountingAllocator.cpp).

#include <cstdint>

namespace KeldrinTest {

int64_t ThreadAllocations();   // Allocations of this thread since it started

class AllocationCounter {
public:
    AllocationCounter() : _start(ThreadAllocations()) {}
    int64_t Count() const { return ThreadAllocations() - _start; }

private:
    int64_t _start;
};

} // namespace KeldrinTest
