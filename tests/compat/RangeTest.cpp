// moab::Range as the library and its hosts use it. The same cases compile and pass against the
// built-in layer and against a real MOAB (-DCORVANE_DRAWIT_WITH_MOAB=ON), using only MOAB's
// documented interface, so a host sees one behaviour whichever the library was built with.
#include <moab/Range.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The shape of MOAB's Range that code compiled against the built-in layer must not rely past:
// a host that compiles against one compiles against the other.
template <class T, class = void>
struct HasIteratorCategory : std::false_type {};
template <class T>
struct HasIteratorCategory<T, std::void_t<typename T::iterator_category>> : std::true_type {};
template <class T, class = void>
struct HasStar : std::false_type {};
template <class T>
struct HasStar<T, std::void_t<decltype(*std::declval<T&>())>> : std::true_type {};

static_assert(HasIteratorCategory<moab::Range::const_iterator>::value,
              "const_iterator has iterator traits: it fills standard containers");
static_assert(!HasIteratorCategory<moab::Range::const_pair_iterator>::value,
              "const_pair_iterator has no iterator traits");
static_assert(!HasStar<moab::Range::pair_iterator>::value, "pair_iterator has no operator*");
static_assert(
    !std::is_convertible<moab::Range::pair_iterator, moab::Range::const_pair_iterator>::value,
    "a mutable Range's pair_begin() is no const_pair_iterator");
static_assert(std::is_same<decltype(std::declval<const moab::Range&>().pair_begin()),
                           moab::Range::const_pair_iterator>::value,
              "a const Range's pair_begin() is a const_pair_iterator");
static_assert(std::is_same<decltype(std::declval<const moab::Range&>().size()), std::size_t>::value,
              "size() is a size_t");

typedef std::vector<std::pair<moab::EntityHandle, moab::EntityHandle>> IntervalList;

std::vector<moab::EntityHandle> Handles(const moab::Range& range) {
    return std::vector<moab::EntityHandle>(range.begin(), range.end());
}

// MOAB's const_pair_iterator has no iterator traits: walk it by hand, through -> and *.
IntervalList Intervals(const moab::Range& range) {
    IntervalList out;
    for (moab::Range::const_pair_iterator it = range.pair_begin(); it != range.pair_end(); ++it) {
        out.emplace_back(it->first, (*it).second);
    }
    return out;
}

const moab::EntityHandle kMaxHandle = 0xFFFFFFFFu;

TEST(Range, IteratesAscendingAcrossIntervals) {
    moab::Range range;
    range.insert(20, 21);
    range.insert(5, 7);
    EXPECT_EQ(Handles(range), (std::vector<moab::EntityHandle>{5, 6, 7, 20, 21}));
    EXPECT_EQ(range.size(), 5u);
    EXPECT_EQ(range.psize(), 2u);
}

TEST(Range, InsertsInAnyOrderStaySortedAndMerged) {
    struct Case {
        const char* what;
        IntervalList inserts;
        IntervalList expected;
    };
    const Case cases[] = {
        {"adjacent singles merge", {{3, 3}, {1, 1}, {2, 2}}, {{1, 3}}},
        {"disjoint, out of order", {{10, 12}, {1, 2}, {5, 6}}, {{1, 2}, {5, 6}, {10, 12}}},
        {"overlapping", {{1, 5}, {3, 9}}, {{1, 9}}},
        {"a bridge joins three", {{1, 2}, {8, 9}, {3, 7}}, {{1, 9}}},
        {"swallowing", {{4, 6}, {1, 10}}, {{1, 10}}},
        {"duplicate", {{5, 6}, {5, 6}}, {{5, 6}}},
        {"gap filled", {{1, 1}, {20, 20}, {10, 10}, {11, 19}}, {{1, 1}, {10, 20}}},
        {"below the top handle",
         {{kMaxHandle - 1, kMaxHandle}, {5, 6}},
         {{5, 6}, {kMaxHandle - 1, kMaxHandle}}},
        // What MOAB refuses: first above last, and anything starting at handle 0 ("none").
        {"first above last", {{9, 5}}, {}},
        {"first above last beside others", {{1, 2}, {9, 5}, {20, 20}}, {{1, 2}, {20, 20}}},
        {"handle 0", {{0, 0}}, {}},
        {"from handle 0", {{0, 5}, {7, 7}}, {{7, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moab::Range range;
        for (const auto& interval : c.inserts) range.insert(interval.first, interval.second);
        EXPECT_EQ(Intervals(range), c.expected);
    }
}

TEST(Range, SingleHandleInsertDropsHandleZero) {
    moab::Range range;
    range.insert(0);
    EXPECT_TRUE(range.empty());
    EXPECT_TRUE(range.begin() == range.end());
    range.insert(4);
    range.insert(0);
    range.insert(3);
    EXPECT_EQ(Handles(range), (std::vector<moab::EntityHandle>{3, 4}));
}

TEST(Range, SizeCountsHandlesAndPsizeIntervals) {
    moab::Range range;
    EXPECT_TRUE(range.empty());
    EXPECT_EQ(range.size(), 0u);
    EXPECT_EQ(range.psize(), 0u);
    EXPECT_TRUE(range.begin() == range.end());
    EXPECT_TRUE(range.pair_begin() == range.pair_end());
    range.insert(1, 100);
    range.insert(200);
    EXPECT_EQ(range.size(), 101u);
    EXPECT_EQ(range.psize(), 2u);
    EXPECT_FALSE(range.empty());
}

// Every handle there is: the count must not wrap where size_t has 32 bits.
TEST(Range, SizeOfTheWholeHandleSpace) {
    moab::Range range;
    range.insert(1, kMaxHandle);
    EXPECT_EQ(range.size(), static_cast<std::size_t>(kMaxHandle));
    EXPECT_EQ(range.psize(), 1u);
    EXPECT_EQ(*range.begin(), 1u);
    EXPECT_EQ(Intervals(range), (IntervalList{{1, kMaxHandle}}));
}

#ifdef CORVANE_COMPAT_MOAB_RANGE_HPP
// The built-in layer only: at the top handle real MOAB 5.4 wraps last + 1 to 0 and keeps
// overlapping intervals, while the built-in Range merges there as anywhere else.
TEST(Range, BuiltInLayerMergesAtTheTopHandle) {
    const IntervalList top = {{5, kMaxHandle}};
    const struct {
        const char* what;
        IntervalList inserts;
        IntervalList expected;
    } cases[] = {
        {"ending at the top over intervals above its start",
         {{10, 20}, {30, 40}, {5, kMaxHandle}},
         top},
        {"into an interval ending at the top", {{5, kMaxHandle}, {100, 200}}, top},
        {"touching an interval ending at the top", {{100, kMaxHandle}, {5, 99}}, top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        moab::Range range;
        for (const auto& interval : c.inserts) range.insert(interval.first, interval.second);
        EXPECT_EQ(Intervals(range), c.expected);
        EXPECT_EQ(range.size(), static_cast<std::size_t>(kMaxHandle - 4));
    }
}
#endif

// On a Range that is not const, pair_begin() gives a pair_iterator (-> only); const_pair_begin()
// gives the const_pair_iterator.
TEST(Range, IntervalsOfARangeThatIsNotConst) {
    moab::Range range;
    range.insert(8);
    range.insert(3, 4);
    IntervalList intervals;
    for (moab::Range::pair_iterator it = range.pair_begin(); it != range.pair_end(); ++it) {
        intervals.emplace_back(it->first, it->second);
    }
    EXPECT_EQ(intervals, (IntervalList{{3, 4}, {8, 8}}));
    IntervalList viaConst;
    for (moab::Range::const_pair_iterator it = range.const_pair_begin();
         it != range.const_pair_end(); ++it) {
        viaConst.emplace_back(it->first, it->second);
    }
    EXPECT_EQ(viaConst, intervals);
}

TEST(Range, ClearEmptiesAndCopiesAreIndependent) {
    moab::Range range;
    range.insert(5, 7);
    moab::Range copy = range;
    range.clear();
    EXPECT_TRUE(range.empty());
    EXPECT_EQ(range.size(), 0u);
    EXPECT_EQ(Handles(copy), (std::vector<moab::EntityHandle>{5, 6, 7}));
    moab::Range assigned;
    assigned.insert(1);
    assigned = copy;
    EXPECT_EQ(Handles(assigned), (std::vector<moab::EntityHandle>{5, 6, 7}));
    moab::Range moved = std::move(copy);
    EXPECT_EQ(moved.size(), 3u);
}

}  // namespace
