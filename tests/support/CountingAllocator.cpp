// The global allocation functions of the test binaries, counting per thread.

#include "support/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;
thread_local int64_t allocatedBytes = 0;
thread_local int64_t byteLimit = -1;   // Thread's total bytes beyond which allocations fail; -1 none

void Count(std::size_t size) {
    if (byteLimit >= 0 && size > static_cast<std::size_t>(byteLimit - allocatedBytes)) {
        throw std::bad_alloc();
    }
    ++allocations;
    allocatedBytes += static_cast<int64_t>(size);
}

void* Allocate(std::size_t size) {
    Count(size);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count(size);
    std::size_t a = static_cast<std::size_t>(align);
    std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

namespace KeldrinTest {

int64_t ThreadAllocations() { return allocations; }
int64_t ThreadAllocatedBytes() { return allocatedBytes; }

AllocationLimit::AllocationLimit(int64_t bytes) { byteLimit = allocatedBytes + bytes; }
AllocationLimit::~AllocationLimit() { byteLimit = -1; }

} // namespace KeldrinTest

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
