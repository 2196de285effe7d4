// Counting replacements of the global allocation operators. The program runs its benchmarks on
// one thread; relaxed atomics keep the counts exact should a library thread allocate anyway.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both totals only grow, as no delete lowers them; a caller measures a stretch of code by
// subtracting two snapshots. Constant initialisation makes them ready before other files' static
// constructors allocate.
std::atomic<std::uint64_t> g_count{0};
std::atomic<std::uint64_t> g_bytes{0};

// Counts before calling malloc, so a failed request is counted too, and the bytes are those asked
// for, not what the heap reserves.
void* CountedAllocate(std::size_t size) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
    // malloc(0) may return null, which OrThrow would take for a failure; one byte gives a
    // zero-size new its non-null pointer.
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t alignment) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // With alignment 64, a size of 100 rounds up to 128, while g_bytes still grows by 100; a size
    // of 0 becomes 64.
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

// Only the throwing forms of new pass through here; the nothrow forms return the null itself.
void* OrThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace corvane_bench {

// The two loads are separate, so an allocation on another thread between them may show in the
// bytes but not in the count.
Allocations AllocationsSoFar() {
    return Allocations{g_count.load(std::memory_order_relaxed),
                       g_bytes.load(std::memory_order_relaxed)};
}

}  // namespace corvane_bench

// Each form calls its counting helper directly rather than another operator new, so one request
// counts once.
void* operator new(std::size_t size) { return OrThrow(CountedAllocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(CountedAllocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return OrThrow(CountedAllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return OrThrow(CountedAllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountedAllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountedAllocateAligned(size, alignment);
}

// malloc and aligned_alloc memory both go back through free, so the size and alignment arguments
// are not needed.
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
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
