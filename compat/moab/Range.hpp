/// \file
/// A set of entity handles kept as sorted, merged closed intervals, with MOAB's names, signatures
/// and meaning, for builds without an installed MOAB. Only what the library and its hosts use is
/// offered, and each of it behaves as MOAB's Range does, except at the top handle 0xFFFFFFFF
/// (below), so that a host written against this layer behaves the same on a real MOAB:
///   - handle 0 means "no entity" and is never stored: insert(0) and insert(0, last) insert
///     nothing;
///   - insert(first, last) with first above last inserts nothing (it is not swapped);
///   - const_pair_iterator gives the intervals through * and -> (first, second) and has no
///     iterator traits, so it cannot fill a standard container directly;
///   - pair_begin() of a Range that is not const gives a pair_iterator, which has -> but no *
///     and is no const_pair_iterator (const_pair_begin() gives one);
///   - since handle 0 is never stored, size() fits a 32-bit size_t even for [1, 0xFFFFFFFF].
/// The exception: this Range treats 0xFFFFFFFF as any other handle (its interval tests are made in
/// 64 bits), so an interval ending there merges with every interval it overlaps or touches, and
/// size() counts each handle once. Real MOAB 5.4 does not: its insert computes last + 1 and
/// second + 1 in 32 bits, which wrap to 0 at 0xFFFFFFFF, so inserting an interval that ends at
/// 0xFFFFFFFF over intervals above its start, or inserting into an interval that ends there,
/// leaves overlapping intervals in it. Hosts that must behave alike on both stay below it.
#ifndef CORVANE_COMPAT_MOAB_RANGE_HPP
#define CORVANE_COMPAT_MOAB_RANGE_HPP

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "EntityType.hpp"  // MOAB's Range.hpp brings the entity types too

/// The built-in MOAB layer: MOAB's names for what the library and its hosts use.
namespace moab {

/// A 32-bit entity handle: the entity type in the top four bits, the id below (0: none).
typedef unsigned int EntityHandle;
/// A signed entity count or distance, as MOAB's.
typedef int EntityID;

/// A set of entity handles kept as sorted, merged closed intervals (see Range.hpp for where it
/// differs from MOAB's own).
class Range {
    typedef std::pair<EntityHandle, EntityHandle> Interval;

public:
    /// The element type: a handle.
    typedef EntityHandle value_type;

    /// Forward iterator over the handles in ascending order, interval by interval. Its pointer
    /// and reference types are MOAB's, though * gives a const reference.
    class const_iterator {
    public:
        typedef std::forward_iterator_tag iterator_category;  ///< A forward iterator.
        typedef EntityHandle value_type;                      ///< A handle.
        typedef EntityID difference_type;                     ///< MOAB's.
        typedef EntityHandle* pointer;                        ///< MOAB's.
        typedef EntityHandle& reference;  ///< MOAB's (operator* gives a const reference).

        /// An iterator of no Range.
        const_iterator() : m_intervals(nullptr), m_index(0), m_value(0) {}

        /// The handle it stands at.
        const EntityHandle& operator*() const { return m_value; }
        /// To the next one.
        const_iterator& operator++() {
            if (m_value == (*m_intervals)[m_index].second) {
                ++m_index;
                m_value = m_index < m_intervals->size() ? (*m_intervals)[m_index].first : 0;
            } else {
                ++m_value;
            }
            return *this;
        }
        /// To the next one; returns where it stood.
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        /// True at the same place of the same Range.
        bool operator==(const const_iterator& other) const {
            return m_index == other.m_index && m_value == other.m_value;
        }
        /// Not at the same place.
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class Range;
        const_iterator(const std::vector<Interval>* intervals, std::size_t index,
                       EntityHandle value)
            : m_intervals(intervals), m_index(index), m_value(value) {}

        const std::vector<Interval>* m_intervals;
        std::size_t m_index;
        EntityHandle m_value;  // 0 at the end
    };
    /// The handles cannot be changed through an iterator: both are const_iterator.
    typedef const_iterator iterator;

    /// Iterator over the intervals in ascending order; each has first and second (both inside).
    /// It has no iterator traits (as MOAB's): walk it with a plain loop.
    class const_pair_iterator {
    public:
        /// An iterator of no Range.
        const_pair_iterator() : m_interval(nullptr) {}

        /// The interval it stands at.
        const Interval& operator*() const { return *m_interval; }
        /// The interval it stands at: first and second.
        const Interval* operator->() const { return m_interval; }
        /// To the next one.
        const_pair_iterator& operator++() {
            ++m_interval;
            return *this;
        }
        /// To the next one; returns where it stood.
        const_pair_iterator operator++(int) {
            const_pair_iterator old = *this;
            ++m_interval;
            return old;
        }
        /// To the previous interval.
        const_pair_iterator& operator--() {
            --m_interval;
            return *this;
        }
        /// To the previous interval; returns where it stood.
        const_pair_iterator operator--(int) {
            const_pair_iterator old = *this;
            --m_interval;
            return old;
        }
        /// True at the same place of the same Range.
        bool operator==(const const_pair_iterator& other) const {
            return m_interval == other.m_interval;
        }
        /// Not at the same place.
        bool operator!=(const const_pair_iterator& other) const {
            return m_interval != other.m_interval;
        }

    private:
        friend class Range;
        explicit const_pair_iterator(const Interval* interval) : m_interval(interval) {}

        const Interval* m_interval;
    };

    /// What pair_begin() gives on a Range that is not const: the intervals through -> only.
    /// (MOAB's lets a host change an interval through it; this one reads them.)
    class pair_iterator {
    public:
        typedef std::bidirectional_iterator_tag iterator_category;  ///< As MOAB's.
        typedef EntityHandle value_type;                            ///< A handle.
        typedef EntityID difference_type;                           ///< MOAB's.
        typedef EntityHandle* pointer;                              ///< MOAB's.
        typedef EntityHandle& reference;  ///< MOAB's (operator* gives a const reference).

        /// An iterator of no Range.
        pair_iterator() : m_interval(nullptr) {}

        /// The interval it stands at: first and second.
        const Interval* operator->() const { return m_interval; }
        /// To the next one.
        pair_iterator& operator++() {
            ++m_interval;
            return *this;
        }
        /// To the next one; returns where it stood.
        pair_iterator operator++(int) {
            pair_iterator old = *this;
            ++m_interval;
            return old;
        }
        /// To the previous interval.
        pair_iterator& operator--() {
            --m_interval;
            return *this;
        }
        /// To the previous interval; returns where it stood.
        pair_iterator operator--(int) {
            pair_iterator old = *this;
            --m_interval;
            return old;
        }
        /// True at the same place of the same Range.
        bool operator==(const pair_iterator& other) const { return m_interval == other.m_interval; }
        /// Not at the same place.
        bool operator!=(const pair_iterator& other) const { return m_interval != other.m_interval; }

    private:
        friend class Range;
        explicit pair_iterator(const Interval* interval) : m_interval(interval) {}

        const Interval* m_interval;
    };

    /// An empty set.
    Range() {}

    /// Removes every handle.
    void clear() { m_intervals.clear(); }
    /// True when it holds no handle.
    bool empty() const { return m_intervals.empty(); }

    /// Number of handles: the sum of the interval lengths. No interval starts at 0, so no length
    /// and no sum exceeds 0xFFFFFFFF.
    std::size_t size() const {
        std::size_t total = 0;
        for (const Interval& interval : m_intervals) {
            total += static_cast<std::size_t>(interval.second - interval.first) + 1;
        }
        return total;
    }
    /// Number of intervals.
    std::size_t psize() const { return m_intervals.size(); }

    /// Adds one handle; returns an iterator at it, or end() for handle 0.
    iterator insert(EntityHandle handle) { return insert(handle, handle); }

    /// Adds the closed interval [first, last], merging it with every interval it overlaps or
    /// touches; returns an iterator at first. Inserts nothing and returns end() when first is 0
    /// or above last. Appending in ascending order costs constant time.
    iterator insert(EntityHandle first, EntityHandle last) {
        if (first == 0 || first > last) return end();
        const EntityHandle inserted = first;
        if (m_intervals.empty() || Follows(first, m_intervals.back().second)) {
            m_intervals.emplace_back(first, last);
            return At(m_intervals.size() - 1, inserted);
        }
        if (first >= m_intervals.back().first) {
            m_intervals.back().second = std::max(m_intervals.back().second, last);
            return At(m_intervals.size() - 1, inserted);
        }
        // The first interval that could merge: the first whose end reaches first - 1.
        std::vector<Interval>::iterator lo = std::lower_bound(
            m_intervals.begin(), m_intervals.end(), first,
            [](const Interval& interval, EntityHandle h) { return Follows(h, interval.second); });
        std::vector<Interval>::iterator hi = lo;
        while (hi != m_intervals.end() && !Follows(hi->first, last)) {
            first = std::min(first, hi->first);
            last = std::max(last, hi->second);
            ++hi;
        }
        const std::size_t index = static_cast<std::size_t>(lo - m_intervals.begin());
        if (lo == hi) {
            m_intervals.insert(lo, Interval(first, last));
        } else {
            *lo = Interval(first, last);
            m_intervals.erase(lo + 1, hi);
        }
        return At(index, inserted);
    }

    /// The first handle (end() when empty).
    const_iterator begin() const { return At(0, m_intervals.empty() ? 0 : m_intervals[0].first); }
    /// Past the last handle.
    const_iterator end() const { return At(m_intervals.size(), 0); }

    /// The first interval of a const Range.
    const_pair_iterator pair_begin() const { return const_pair_iterator(m_intervals.data()); }
    /// Past the last interval of a const Range.
    const_pair_iterator pair_end() const {
        return const_pair_iterator(m_intervals.data() + m_intervals.size());
    }
    /// The first interval of a Range that is not const (-> only).
    pair_iterator pair_begin() { return pair_iterator(m_intervals.data()); }
    /// Past the last interval of a Range that is not const.
    pair_iterator pair_end() { return pair_iterator(m_intervals.data() + m_intervals.size()); }
    /// The first interval, as a const_pair_iterator.
    const_pair_iterator const_pair_begin() const { return pair_begin(); }
    /// Past the last interval, as a const_pair_iterator.
    const_pair_iterator const_pair_end() const { return pair_end(); }

private:
    // True when b lies beyond a with at least one handle between them (so the two do not touch).
    static bool Follows(EntityHandle b, EntityHandle a) {
        return static_cast<unsigned long long>(b) > static_cast<unsigned long long>(a) + 1;
    }
    const_iterator At(std::size_t index, EntityHandle value) const {
        return const_iterator(&m_intervals, index, value);
    }

    std::vector<Interval> m_intervals;
};

}  // namespace moab

#endif
