// The list of range kernels, the choice among them and the prefetch rule. Built for the
// library's own target, like everything but the wider kernels themselves: nothing here runs an
// instruction the CPU may lack.
#include "RangeKernels.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#define CORVANE_DRAWIT_HAS_CPUID 1
#else
#define CORVANE_DRAWIT_HAS_CPUID 0
#endif

namespace CorvaneDrawIt {
namespace meshset {

namespace {

const RangeKernel* const kKernels[] = {
    &kBaselineRangeKernel,
#if defined(CORVANE_DRAWIT_WIDE_RANGE_KERNELS)
    &kAvx2RangeKernel,
#endif
};
const int kKernelCount = sizeof(kKernels) / sizeof(kKernels[0]);

const RangeKernel& ChooseKernel() {
    for (int k = kKernelCount - 1; k > 0; --k) {
        if (kKernels[k]->supported()) return *kKernels[k];
    }
    return *kKernels[0];
}

// The caches one core reaches: its own (the largest level below the last) and the last level.
struct CacheSizes {
    std::size_t core;
    std::size_t last;
};

// When the cache sizes cannot be read: those of a small desktop CPU.
const CacheSizes kDefaultCacheSizes = {std::size_t(256) << 10, std::size_t(8) << 20};

// From the deterministic cache parameters (leaf 4 on Intel, 0x8000001D on AMD, both in the same
// layout): per core complex where the L3 is split, unlike the socket-wide total of the older AMD
// leaf, which overstates what one walk can use.
CacheSizes ReadCacheSizes() {
#if CORVANE_DRAWIT_HAS_CPUID
    unsigned int a, b, c, d;
    unsigned int leaf = 0;
    if (!__get_cpuid(0, &a, &b, &c, &d)) return kDefaultCacheSizes;
    if (a >= 4) leaf = 4;
    // "Auth"enticAMD and "Hygo"nGenuine keep theirs among the extended leaves.
    const bool amdLayout = b == 0x68747541u || b == 0x6F677948u;
    if (amdLayout && __get_cpuid(0x80000000u, &a, &b, &c, &d) && a >= 0x8000001Du) {
        leaf = 0x8000001Du;
    }
    if (leaf == 0) return kDefaultCacheSizes;
    std::size_t bytesOfLevel[8] = {};
    for (unsigned int sub = 0; sub < 16; ++sub) {
        __cpuid_count(leaf, sub, a, b, c, d);
        const unsigned int type = a & 0x1F;  // 0: no more caches; 1: data; 2: code; 3: unified
        if (type == 0) break;
        if (type == 2) continue;
        const int level = static_cast<int>((a >> 5) & 0x7);
        bytesOfLevel[level] = std::size_t((b >> 22) + 1) * (((b >> 12) & 0x3FF) + 1) *
                              ((b & 0xFFF) + 1) * (std::size_t(c) + 1);
    }
    CacheSizes sizes = {0, 0};
    for (int level = 7; level > 0; --level) {
        if (bytesOfLevel[level] == 0) continue;
        if (sizes.last == 0) {
            sizes.last = bytesOfLevel[level];
        } else {
            sizes.core = bytesOfLevel[level];
            break;
        }
    }
    if (sizes.last == 0) return kDefaultCacheSizes;
    if (sizes.core == 0) sizes.core = sizes.last;
    return sizes;
#else
    return kDefaultCacheSizes;
#endif
}

}  // namespace

bool CpuRunsBaseline() { return true; }

#if defined(CORVANE_DRAWIT_WIDE_RANGE_KERNELS)
// libgcc's (or compiler-rt's) check also asks the system whether it saves the wide registers.
// The init call makes the check sound also in a walk that a host's static constructor runs
// before the runtime's own initialisation.
bool CpuRunsAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#else
bool CpuRunsAvx2() { return false; }
#endif

const RangeKernel* const* RangeKernels(int& count) {
    count = kKernelCount;
    return kKernels;
}

const RangeKernel& ChosenRangeKernel() {
    // A function-local static: the first caller chooses, any other waits for the choice.
    static const RangeKernel& chosen = ChooseKernel();
    return chosen;
}

RangePrefetch PrefetchRuleFor(std::size_t valueCount) {
    static const CacheSizes caches = ReadCacheSizes();
    if (valueCount > caches.last / sizeof(double)) return kPrefetchWhereHandlesJump;
    if (valueCount > caches.core / sizeof(double)) return kPrefetchTimedWhereHandlesJump;
    return kPrefetchNever;
}

}  // namespace meshset
}  // namespace CorvaneDrawIt
