#include <moab/Range.hpp>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<moab::EntityHandle> Handles(const moab::Range& range) {
    return std::vector<moab::EntityHandle>(range.begin(), range.end());
}

std::vector<std::pair<moab::EntityHandle, moab::EntityHandle>> Intervals(const moab::Range& range) {
    return std::vector<std::pair<moab::EntityHandle, moab::EntityHandle>>(range.pair_begin(),
                                                                          range.pair_end());
}

typedef std::vector<std::pair<moab::EntityHandle, moab::EntityHandle>> IntervalList;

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
        std::vector<std::pair<moab::EntityHandle, moab::EntityHandle>> inserts;
        IntervalList expected;
    };
    const Case cases[] = {
        {{{3, 3}, {1, 1}, {2, 2}}, {{1, 3}}},                      // singles merge when adjacent
        {{{10, 12}, {1, 2}, {5, 6}}, {{1, 2}, {5, 6}, {10, 12}}},  // disjoint, out of order
        {{{1, 5}, {3, 9}}, {{1, 9}}},                              // overlapping
        {{{1, 2}, {8, 9}, {3, 7}}, {{1, 9}}},                      // bridge joins three
        {{{4, 6}, {1, 10}}, {{1, 10}}},                            // swallowing
        {{{9, 5}}, {{5, 9}}},                                      // given backwards
        {{{5, 6}, {5, 6}}, {{5, 6}}},                              // duplicate
        {{{1, 1}, {20, 20}, {10, 10}, {11, 19}}, {{1, 1}, {10, 20}}},
        {{{0xFFFFFFFEu, 0xFFFFFFFFu}, {0, 0}}, {{0, 0}, {0xFFFFFFFEu, 0xFFFFFFFFu}}},
    };
    for (const Case& c : cases) {
        moab::Range range;
        for (const auto& interval : c.inserts) range.insert(interval.first, interval.second);
        EXPECT_EQ(Intervals(range), c.expected);
    }
}

TEST(Range, SizeCountsHandlesAndPsizeIntervals) {
    moab::Range range;
    EXPECT_TRUE(range.empty());
    EXPECT_EQ(range.size(), 0u);
    EXPECT_TRUE(range.begin() == range.end());
    range.insert(1, 100);
    range.insert(200);
    EXPECT_EQ(range.size(), 101u);
    EXPECT_EQ(range.psize(), 2u);
    EXPECT_FALSE(range.empty());
}

TEST(Range, ClearEmptiesAndCopiesAreIndependent) {
    moab::Range range;
    range.insert(5, 7);
    moab::Range copy = range;
    range.clear();
    EXPECT_TRUE(range.empty());
    EXPECT_EQ(range.size(), 0u);
    EXPECT_EQ(Handles(copy), (std::vector<moab::EntityHandle>{5, 6, 7}));
    moab::Range moved = std::move(copy);
    EXPECT_EQ(moved.size(), 3u);
}

}  // namespace
