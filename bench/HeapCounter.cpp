#include "HeapCounter.h"

#include <malloc.h>

namespace {

std::int64_t allocations = 0;

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own name for its allocator.
extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

std::int64_t heapAllocations() {
    return allocations;
}

std::int64_t heapBytes() {
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}
