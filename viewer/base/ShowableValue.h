// Which result values can be shown: the library leaves values at or above its cap, and values
// that are not numbers, out of every range, and the viewer draws and reads them as no value.
#ifndef CORVANE_VIEW_SHOWABLE_VALUE_H
#define CORVANE_VIEW_SHOWABLE_VALUE_H

#include <cmath>

namespace corvane_view {

// The cap above which the library leaves result values out of its ranges.
constexpr double kResultValueCap = 999999999999.99;

inline bool IsShowableValue(double value) {
    return std::isfinite(value) && value < kResultValueCap;
}

}  // namespace corvane_view

#endif
