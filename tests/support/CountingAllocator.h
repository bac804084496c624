#pragma once
// Counts heap allocations and their bytes made on the calling thread while a counter is alive, and
// can cap the bytes a piece of code may ask for. The global operator new of the test binaries is
// replaced for this (CountingAllocator.cpp).

#include <cstdint>

namespace KeldrinTest {

int64_t ThreadAllocations();       // Allocations of this thread since it started
int64_t ThreadAllocatedBytes();    // Bytes those allocations asked for

class AllocationCounter {
public:
    AllocationCounter() : _start(ThreadAllocations()), _startBytes(ThreadAllocatedBytes()) {}
    int64_t Count() const { return ThreadAllocations() - _start; }
    int64_t Bytes() const { return ThreadAllocatedBytes() - _startBytes; }

private:
    int64_t _start;
    int64_t _startBytes;
};

// While alive, an allocation of this thread that would take its bytes past `bytes` (counted from the
// limit's construction) throws std::bad_alloc instead of reaching the system, so a runaway request
// fails the test at once rather than taking the machine's memory. Limits do not nest.
class AllocationLimit {
public:
    explicit AllocationLimit(int64_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

} // namespace KeldrinTest
