// Compile-time check of a public list against the values it names: entry i holds value i, so a
// list in the wrong order, or with a gap, fails to build.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_LIST_ORDER_H
#define CORVANE_DRAWIT_SRC_MESHSET_LIST_ORDER_H

#include <cstddef>

namespace CorvaneDrawIt {
namespace meshset {

template <std::size_t N>
constexpr bool CountsUpFromZero(const int (&values)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] != static_cast<int>(i)) return false;
    }
    return true;
}

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
