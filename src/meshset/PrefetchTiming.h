// The block-by-block choice of a range walk whether to prefetch: fixed (FixedPrefetch), or found
// by timing blocks both ways (TimedPrefetch).
//
// Timed, a walk times pairs of neighbouring blocks, one walked without prefetching and one with
// it, every so many blocks of the whole walk (more often near its start), and walks the other
// blocks the way its last kKept pairs found faster on average, prefetching only where clearly
// faster. Each pair counts as the difference of its two times over their sum: neighbouring
// blocks are much alike, so the pair compares the two ways on the same kind of block; the
// measure stays between -1 and 1, so that an interruption in one block weighs no more than one
// pair that clearly prefers a way. Timing on through the walk follows lists whose numbering
// changes along them and machines whose other programs take more or less of the shared cache as
// the walk goes. A part of a split walk that has timed no pair yet takes the way the walk's plan
// holds, which every part's finding replaces. Only timed blocks read the clock: a few dozen
// nanoseconds each, against the microsecond or more a block of 1024 elements takes.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_PREFETCH_TIMING_H
#define CORVANE_DRAWIT_SRC_MESHSET_PREFETCH_TIMING_H

#include <atomic>
#include <chrono>
#include <cstddef>

#include "CornerValueRange.h"
#include "RangeKernels.h"

namespace CorvaneDrawIt {
namespace meshset {
namespace {

// Every block of a walk that never changes its way.
template <bool Ahead>
struct FixedPrefetch {
    bool StartBlock(std::size_t) const { return Ahead; }
    void EndBlock() const {}
};

class TimedPrefetch {
public:
    // A pair of timed blocks begins every kSampleEvery blocks of the walk, at its block 1 (its
    // first block pays for the list's start, out of the cache) and every kEarlySampleEvery
    // blocks until its block kSampleEvery, so that the walk's first choice rests on more pairs.
    static constexpr unsigned int kSampleEvery = 64;
    static constexpr unsigned int kEarlySampleEvery = 16;
    // Pairs kept.
    static constexpr int kKept = 4;
    // How much faster, on average over the pairs kept, prefetching must be for the walk to take
    // it: 0.02 is about 4 % less time. Below that a pair's noise would often choose it where it
    // loses (measured: a fifth of the blocks), and prefetching also takes memory bandwidth from
    // the machine's other threads.
    static constexpr double kAheadMargin = 0.02;

    explicit TimedPrefetch(RangePrefetchPlan& plan) : m_ahead(false), m_plan(&plan) {}

    // The way to walk the next block, of `elements` elements.
    bool StartBlock(std::size_t elements) {
        const unsigned int block = m_plan->blocks.fetch_add(1, std::memory_order_relaxed);
        if (m_pairLeft == 0) {
            const unsigned int every = block < kSampleEvery ? kEarlySampleEvery : kSampleEvery;
            if (block % every == 1) {
                m_pairLeft = 2;
                // The pair's order alternates, so that neither way always follows the other.
                m_pairStartsAhead = block / every % 2 == 1;
            }
        }
        // A shorter block (a list's last) is walked without a time: it would not compare.
        m_timing = m_pairLeft > 0 && elements == kRangeBlock;
        if (!m_timing) {
            m_pairLeft = 0;
            if (m_pairs == 0) {
                m_ahead =
                    m_plan->timed.load(std::memory_order_relaxed) == RangePrefetchPlan::kTimedAhead;
            }
            return m_ahead;
        }
        m_timedAhead = (m_pairLeft == 2) == m_pairStartsAhead;
        --m_pairLeft;
        m_start = Clock::now();
        return m_timedAhead;
    }

    void EndBlock() {
        if (!m_timing) return;
        m_timing = false;
        const Clock::duration took = Clock::now() - m_start;
        m_pairTimes[m_timedAhead ? 1 : 0] = took;
        if (m_pairLeft > 0) return;
        const double without = static_cast<double>(m_pairTimes[0].count());
        const double ahead = static_cast<double>(m_pairTimes[1].count());
        // Both 0 only with a clock too coarse to tell: then the pair prefers neither.
        m_kept[m_pairs++ % kKept] = without + ahead > 0 ? (ahead - without) / (ahead + without) : 0;
        const std::size_t kept = m_pairs < std::size_t(kKept) ? m_pairs : kKept;
        double sum = 0;
        for (std::size_t k = 0; k < kept; ++k) sum += m_kept[k];
        m_ahead = sum < -kAheadMargin * static_cast<double>(kept);
        m_plan->timed.store(
            m_ahead ? RangePrefetchPlan::kTimedAhead : RangePrefetchPlan::kTimedWithout,
            std::memory_order_relaxed);
    }

private:
    typedef std::chrono::steady_clock Clock;

    bool m_ahead;
    RangePrefetchPlan* m_plan;
    int m_pairLeft = 0;  // blocks of the pair under way still to time
    bool m_pairStartsAhead = false;
    bool m_timing = false;
    bool m_timedAhead = false;
    Clock::time_point m_start;
    Clock::duration m_pairTimes[2] = {};  // of the pair under way: without, ahead
    double m_kept[kKept] = {};            // the last pairs' (ahead - without) / (ahead + without)
    std::size_t m_pairs = 0;              // pairs timed
};

}  // namespace
}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
