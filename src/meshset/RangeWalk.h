// Walks a Range's handles in ascending order, interval by interval, without per-handle overhead.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_RANGE_WALK_H
#define CORVANE_DRAWIT_SRC_MESHSET_RANGE_WALK_H

#include <moab/Range.hpp>

namespace CorvaneDrawIt {
namespace meshset {

// Visits handles while visit(handle) returns true; returns false when a visit stopped the walk.
template <class Visit>
bool ForEachHandleWhile(const moab::Range& range, Visit visit) {
    for (moab::Range::const_pair_iterator interval = range.pair_begin();
         interval != range.pair_end(); ++interval) {
        // Counted down so that an interval ending at the largest handle ends too.
        moab::EntityHandle handle = interval->first;
        for (moab::EntityHandle left = interval->second - interval->first;; --left, ++handle) {
            if (!visit(handle)) return false;
            if (left == 0) break;
        }
    }
    return true;
}

template <class Visit>
void ForEachHandle(const moab::Range& range, Visit visit) {
    ForEachHandleWhile(range, [&visit](moab::EntityHandle handle) {
        visit(handle);
        return true;
    });
}

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
