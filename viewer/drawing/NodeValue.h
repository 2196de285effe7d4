// The result value of a node handle: the values vector holds the value of handle h at h - 1.
#ifndef CORVANE_VIEW_NODE_VALUE_H
#define CORVANE_VIEW_NODE_VALUE_H

#include <cmath>
#include <vector>

namespace corvane_view {

// NaN when there are no values or the vector holds none for the handle (0 included).
inline double NodeValue(const std::vector<double>* values, unsigned int node) {
    if (values == nullptr || node == 0 || node > values->size()) return std::nan("");
    return (*values)[node - 1];
}

}  // namespace corvane_view

#endif
