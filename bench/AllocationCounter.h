#pragma once
// Counts heap allocations of the whole bench binary (the global operator new is replaced), so a
// benchmark can report allocations per iteration. Use one AllocationCounter per measured loop.

#include <cstdint>

namespace Bench {

int64_t AllocationCount();                                 // Allocations since the program started, all threads

// Allocations made between its construction and Count().
class AllocationCounter {
public:
    AllocationCounter() : _start(AllocationCount()) {}
    int64_t Count() const { return AllocationCount() - _start; }

private:
    int64_t _start;
};

} // namespace Bench
