// A set of entity handles kept as sorted, merged closed intervals, with MOAB's names and meaning,
// for builds without an installed MOAB. Only what the library and its hosts use is offered.
#ifndef CORVANE_COMPAT_MOAB_RANGE_HPP
#define CORVANE_COMPAT_MOAB_RANGE_HPP

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace moab {

typedef unsigned int EntityHandle;

class Range {
public:
    typedef std::pair<EntityHandle, EntityHandle> Interval;
    typedef std::vector<Interval>::const_iterator const_pair_iterator;

    // Forward iterator over the handles in ascending order, interval by interval.
    class const_iterator {
    public:
        typedef std::forward_iterator_tag iterator_category;
        typedef EntityHandle value_type;
        typedef std::ptrdiff_t difference_type;
        typedef const EntityHandle* pointer;
        typedef EntityHandle reference;

        const_iterator() : m_intervals(nullptr), m_index(0), m_value(0) {}

        EntityHandle operator*() const { return m_value; }
        const_iterator& operator++() {
            if (m_value == (*m_intervals)[m_index].second) {
                ++m_index;
                m_value = m_index < m_intervals->size() ? (*m_intervals)[m_index].first : 0;
            } else {
                ++m_value;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator& other) const {
            return m_index == other.m_index && m_value == other.m_value;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class Range;
        const_iterator(const std::vector<Interval>* intervals, std::size_t index)
            : m_intervals(intervals),
              m_index(index),
              m_value(index < intervals->size() ? (*intervals)[index].first : 0) {}

        const std::vector<Interval>* m_intervals;
        std::size_t m_index;
        EntityHandle m_value;
    };

    Range() {}

    void clear() { m_intervals.clear(); }
    bool empty() const { return m_intervals.empty(); }

    // Number of handles: the sum of the interval lengths.
    std::size_t size() const {
        std::size_t total = 0;
        for (const Interval& interval : m_intervals) {
            total += static_cast<std::size_t>(interval.second - interval.first) + 1;
        }
        return total;
    }
    // Number of intervals.
    std::size_t psize() const { return m_intervals.size(); }

    void insert(EntityHandle handle) { insert(handle, handle); }

    // Adds the closed interval [first, last] (swapped if given backwards), merging it with every
    // interval it overlaps or touches. Appending in ascending order costs constant time.
    void insert(EntityHandle first, EntityHandle last) {
        if (last < first) std::swap(first, last);
        if (m_intervals.empty() || Follows(first, m_intervals.back().second)) {
            m_intervals.emplace_back(first, last);
            return;
        }
        if (first >= m_intervals.back().first) {
            m_intervals.back().second = std::max(m_intervals.back().second, last);
            return;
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
        if (lo == hi) {
            m_intervals.insert(lo, Interval(first, last));
        } else {
            *lo = Interval(first, last);
            m_intervals.erase(lo + 1, hi);
        }
    }

    const_iterator begin() const { return const_iterator(&m_intervals, 0); }
    const_iterator end() const { return const_iterator(&m_intervals, m_intervals.size()); }

    const_pair_iterator pair_begin() const { return m_intervals.begin(); }
    const_pair_iterator pair_end() const { return m_intervals.end(); }

private:
    // True when b lies beyond a with at least one handle between them (so the two do not touch).
    static bool Follows(EntityHandle b, EntityHandle a) {
        return static_cast<unsigned long long>(b) > static_cast<unsigned long long>(a) + 1;
    }

    std::vector<Interval> m_intervals;
};

}  // namespace moab

#endif
