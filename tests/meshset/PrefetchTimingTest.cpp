// The timed prefetch choice: it times pairs of whole blocks
// (one each way) at the walk's block 1 and then at fixed intervals, keeps the faster way between
// them and hands it to the plan; a short block ends a pair untimed; a part that has timed no pair
// follows the plan, whoever wrote it.
#include <gtest/gtest.h>

#include <vector>

#include "meshset/PrefetchTiming.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt::meshset;

const std::size_t kWhole = kRangeBlock;

// The ways StartBlock gives for blocks of the given lengths, each ended before the next.
std::vector<bool> Walk(TimedPrefetch& choice, const std::vector<std::size_t>& lengths) {
    std::vector<bool> ways;
    for (std::size_t length : lengths) {
        ways.push_back(choice.StartBlock(length));
        choice.EndBlock();
    }
    return ways;
}

std::vector<std::size_t> WholeBlocks(std::size_t count) {
    return std::vector<std::size_t>(count, kWhole);
}

bool PlanWay(const RangePrefetchPlan& plan) {
    return plan.timed.load() == RangePrefetchPlan::kTimedAhead;
}

TEST(PrefetchTiming, TimesPairsOfBlocksAndWalksTheOthersTheWayItFoundFaster) {
    const unsigned int every = TimedPrefetch::kEarlySampleEvery;
    RangePrefetchPlan plan(kPrefetchTimedWhereHandlesJump);
    TimedPrefetch timed(plan);
    // Block 0 the plan's way (none found yet: without), blocks 1 and 2 the first pair.
    EXPECT_EQ(Walk(timed, WholeBlocks(3)), (std::vector<bool>{false, false, true}));
    ASSERT_NE(plan.timed.load(), RangePrefetchPlan::kNotTimed);
    const bool found = PlanWay(plan);
    EXPECT_EQ(Walk(timed, WholeBlocks(every - 2)), std::vector<bool>(every - 2, found));
    // The next pair, the other way first.
    EXPECT_EQ(Walk(timed, WholeBlocks(2)), (std::vector<bool>{true, false}));
    EXPECT_EQ(plan.blocks.load(), every + 3);
}

TEST(PrefetchTiming, AShortBlockEndsAPairUntimed) {
    RangePrefetchPlan plan(kPrefetchTimedWhereHandlesJump);
    TimedPrefetch timed(plan);
    EXPECT_EQ(Walk(timed, {kWhole, kWhole, 5, kWhole}), (std::vector<bool>(4, false)));
    EXPECT_EQ(plan.timed.load(), RangePrefetchPlan::kNotTimed);
}

TEST(PrefetchTiming, APartThatHasTimedNoPairFollowsThePlanWhoeverWroteIt) {
    RangePrefetchPlan plan(kPrefetchTimedWhereHandlesJump);
    plan.blocks = 2;  // the walk's first pair belongs to another part
    TimedPrefetch part(plan);
    for (int way : {RangePrefetchPlan::kTimedAhead, RangePrefetchPlan::kTimedWithout,
                    RangePrefetchPlan::kTimedAhead}) {
        plan.timed = way;
        EXPECT_EQ(Walk(part, WholeBlocks(4)),
                  std::vector<bool>(4, way == RangePrefetchPlan::kTimedAhead));
    }
    EXPECT_EQ(plan.timed.load(), RangePrefetchPlan::kTimedAhead);
}

}  // namespace
}  // namespace corvane_test
