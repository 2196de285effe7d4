// Every range kernel of this build, reached directly (not only the one chosen for this CPU),
// against the exact walk: the same bits for every shape, value kind, bad handle, layout of the
// element pointers, length around the block size, split and prefetch rule. A kernel this CPU lacks
// is skipped, and says so.
#include <gtest/gtest.h>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "meshset/RangeKernels.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt::meshset;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What the values of a case are drawn from, and how many there are.
struct ValueKind {
    const char* name;
    std::vector<double> pool;  // empty: uniform in [-100, 100)
    unsigned int count;
    double rare = 0.0;  // when not 0: one value, somewhere, replaced by this one
};
const ValueKind kValueKinds[] = {
    {"zeros of both signs as the minimum", {0.0, -0.0, 1.0, 2.0}, 3000},
    {"zeros of both signs as the maximum", {0.0, -0.0, -1.0, -2.0}, 3000},
    {"only zeros of both signs", {0.0, -0.0}, 3000},
    {"NaN among ordinary values", {kNaN, 1.0, -1.0, 2.5, kNaN}, 3000},
    {"capped, infinite and the largest value below the cap",
     {kResultValueCap, std::nextafter(kResultValueCap, 0.0), 1e300, kInf, -kInf, 3.0, kNaN},
     3000},
    {"capped and infinite only", {kResultValueCap, kInf, 1e13}, 3000},
    {"NaN only", {kNaN}, 3000},
    {"ordinary, on many values (handles jump far)", {}, 200000},
    // Met in some block after clean ones, or in none.
    {"one capped value among ordinary ones", {}, 3000, kResultValueCap},
    {"one infinite value among ordinary ones", {}, 3000, kInf},
    {"a single value", {-0.0, 0.0, 4.0}, 1},
    {"no values", {}, 0},
};

// Element counts around one, two and three blocks, odd and even (shapes of four and eight
// corners take elements in pairs), and past the blocks a timed walk times.
const std::size_t kLengths[] = {0, 1, 2, 3, 17, 1023, 1024, 1025, 2047, 2048, 2049, 3073, 7169};

// How the element pointers lie over the corner handles: one after the other in memory (a
// kernel walks such runs through a faster path), shuffled, or in memory order with now and then
// an element pointing at its predecessor's corners, which breaks a run anywhere.
enum Layout { kInMemoryOrder, kShuffled, kRunsBroken };
const Layout kLayouts[] = {kInMemoryOrder, kShuffled, kRunsBroken};

// Corner handles of elements with now and then a null element, handle 0, the last handle that
// names a value, the first past the values and the largest handle.
struct Elements {
    std::vector<unsigned int> nodes;
    std::vector<const unsigned int*> list;
};
Elements MakeElements(std::mt19937& random, std::size_t count, int corners, unsigned int valueCount,
                      Layout layout) {
    Elements e;
    e.nodes.resize(count * std::size_t(corners));
    const unsigned int named = valueCount > 0 ? valueCount : 1;
    for (unsigned int& h : e.nodes) {
        const unsigned int pick = random() % 64;
        h = pick == 0   ? 0u
            : pick == 1 ? valueCount + 1
            : pick == 2 ? 0xFFFFFFFFu
            : pick == 3 ? valueCount
                        : 1 + random() % named;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const bool repeat = layout == kRunsBroken && i > 0 && random() % 7 == 0;
        e.list.push_back(random() % 50 == 0 ? nullptr
                         : repeat           ? e.nodes.data() + (i - 1) * corners
                                            : e.nodes.data() + i * corners);
    }
    if (layout == kShuffled) std::shuffle(e.list.begin(), e.list.end(), random);
    return e;
}

std::vector<double> MakeValues(std::mt19937& random, const ValueKind& kind) {
    std::uniform_real_distribution<double> ordinary(-100.0, 100.0);
    std::vector<double> values(kind.count);
    for (double& v : values) {
        v = kind.pool.empty() ? ordinary(random) : kind.pool[random() % kind.pool.size()];
    }
    if (kind.rare != 0.0 && !values.empty()) values[random() % values.size()] = kind.rare;
    return values;
}

template <int Corners>
void Exact(ElementIterator begin, ElementIterator end, const std::vector<double>& values,
           double& lo, double& hi) {
    WidenByCornersExact<Corners>(begin, end, values.data(), UsableValueCount(values.size()), lo,
                                 hi);
}
// The exact walk of a shape by its index in kElementShapes.
void ExactOfShape(int shape, ElementIterator begin, ElementIterator end,
                  const std::vector<double>& values, double& lo, double& hi) {
    switch (kElementShapes[shape].cornerNodes) {
        case 3:
            return Exact<3>(begin, end, values, lo, hi);
        case 4:
            return Exact<4>(begin, end, values, lo, hi);
        case 5:
            return Exact<5>(begin, end, values, lo, hi);
        case 6:
            return Exact<6>(begin, end, values, lo, hi);
        case 8:
            return Exact<8>(begin, end, values, lo, hi);
        default:
            FAIL() << "no exact walk for " << kElementShapes[shape].cornerNodes << " corners";
    }
}

class RangeKernelTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        int count = 0;
        kernel = RangeKernels(count)[GetParam()];
        if (!kernel->supported()) GTEST_SKIP() << kernel->name << " is not supported by this CPU";
    }
    const RangeKernel* kernel = nullptr;
};

std::vector<int> AllKernels() {
    int count = 0;
    RangeKernels(count);
    std::vector<int> all;
    for (int k = 0; k < count; ++k) all.push_back(k);
    return all;
}

TEST_P(RangeKernelTest, GivesTheExactWalksBitsOnEveryInputSplitAndPrefetchRule) {
    const RangePrefetch rules[] = {kPrefetchNever, kPrefetchWhereHandlesJump,
                                   kPrefetchTimedWhereHandlesJump, kPrefetchAlways};
    std::mt19937 random(29);
    int mismatches = 0;
    for (const ValueKind& kind : kValueKinds) {
        const std::vector<double> values = MakeValues(random, kind);
        const std::size_t valueCount = UsableValueCount(values.size());
        for (int shape = 0; shape < kElementShapeCount; ++shape) {
            for (std::size_t test = 0; test < std::size(kLengths) * std::size(kLayouts); ++test) {
                const std::size_t length = kLengths[test % std::size(kLengths)];
                const Layout layout = kLayouts[test / std::size(kLengths)];
                const Elements e = MakeElements(random, length, kElementShapes[shape].cornerNodes,
                                                kind.count, layout);
                const ElementIterator begin = e.list.data(), end = begin + length;
                // From the search's start, and from ends found earlier (a later part of a
                // split walk): zeros of both signs, which a strict comparison never replaces.
                const double starts[][2] = {
                    {kSearchStartMin, kSearchStartMax}, {-0.0, 0.0}, {0.0, -0.0}};
                for (const auto& start : starts) {
                    double lo = start[0], hi = start[1];
                    ExactOfShape(shape, begin, end, values, lo, hi);
                    // Whole, and cut in three anywhere (a block's start or not), the parts
                    // walked one after the other into the same ends.
                    const std::size_t cuts[][2] = {{length, length},
                                                   {length / 3, 2 * length / 3},
                                                   {kRangeBlock, kRangeBlock + 1}};
                    for (RangePrefetch rule : rules) {
                        // The longest list is there for the timed rule's sake.
                        if (length > 3 * kRangeBlock + 1 && rule != kPrefetchTimedWhereHandlesJump)
                            continue;
                        for (const auto& cut : cuts) {
                            const std::size_t a = cut[0] < length ? cut[0] : length;
                            const std::size_t b = cut[1] < length ? cut[1] : length;
                            // One plan for the three parts, as for the parts of a split walk:
                            // under the timed rule, the first to time its blocks decides for
                            // the later ones.
                            RangePrefetchPlan plan(rule);
                            double l = start[0], h = start[1];
                            kernel->forShape[shape](begin, begin + a, values.data(), valueCount,
                                                    plan, l, h);
                            kernel->forShape[shape](begin + a, begin + b, values.data(), valueCount,
                                                    plan, l, h);
                            kernel->forShape[shape](begin + b, end, values.data(), valueCount, plan,
                                                    l, h);
                            if (!SameBits(l, lo) || !SameBits(h, hi)) {
                                if (++mismatches <= 10) {
                                    ADD_FAILURE()
                                        << kind.name << ", " << kElementShapes[shape].cornerNodes
                                        << " corners, " << length << " elements in layout "
                                        << layout << ", cut at " << a << " and " << b
                                        << ", prefetch rule " << rule << ": [" << l << ", " << h
                                        << "] against [" << lo << ", " << hi << "]";
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// Whether the upper halves of the vector registers hold state, as the CPU reports it (XINUSE);
// false where it cannot tell. Code without vector instructions of its own runs in between.
bool UpperVectorStateInUse(bool& known) {
    unsigned int a = 0, b = 0, c = 0, d = 0;
    known = false;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !((c >> 27) & 1)) return false;  // no OSXSAVE
    if (__get_cpuid_max(0, nullptr) < 0xD) return false;
    __cpuid_count(0xD, 1, a, b, c, d);
    if (!((a >> 2) & 1)) return false;  // no XGETBV with ECX = 1
    unsigned int low, high;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    known = true;
    return (low >> 2) & 1;  // the AVX state component
}

// A kernel built for wider registers must leave their upper halves clear: otherwise every
// later instruction of the host built for SSE pays for the mixed state (a third more time on
// a box walk measured after such a kernel).
TEST_P(RangeKernelTest, LeavesTheUpperHalvesOfTheVectorRegistersClear) {
    std::mt19937 random(3);
    const std::vector<double> values = MakeValues(random, kValueKinds[0]);
    for (int shape = 0; shape < kElementShapeCount; ++shape) {
        for (Layout layout : kLayouts) {
            const Elements e = MakeElements(random, 3073, kElementShapes[shape].cornerNodes,
                                            kValueKinds[0].count, layout);
            double lo = kSearchStartMin, hi = kSearchStartMax;
            RangePrefetchPlan plan(kPrefetchNever);
            kernel->forShape[shape](e.list.data(), e.list.data() + e.list.size(), values.data(),
                                    values.size(), plan, lo, hi);
            bool known = false;
            const bool inUse = UpperVectorStateInUse(known);
            if (!known) {
                GTEST_SKIP() << "the CPU (or an emulator such as Valgrind) does not report the "
                                "vector state in use";
            }
            EXPECT_FALSE(inUse) << kElementShapes[shape].cornerNodes << " corners, layout "
                                << layout;
        }
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(EveryKernel, RangeKernelTest, ::testing::ValuesIn(AllKernels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             int count = 0;
                             return std::string(RangeKernels(count)[info.param]->name);
                         });

TEST(RangeKernelChoice, IsTheWidestKernelThisCpuRuns) {
    int count = 0;
    const RangeKernel* const* kernels = RangeKernels(count);
    ASSERT_GE(count, 1);
    EXPECT_STREQ(kernels[0]->name, "baseline");
    EXPECT_TRUE(kernels[0]->supported());
    int widest = 0;
    for (int k = 0; k < count; ++k) {
        if (kernels[k]->supported()) widest = k;
    }
    EXPECT_EQ(&ChosenRangeKernel(), kernels[widest]) << ChosenRangeKernel().name;
    EXPECT_EQ(&ChosenRangeKernel(), &ChosenRangeKernel());
}

}  // namespace
}  // namespace corvane_test
