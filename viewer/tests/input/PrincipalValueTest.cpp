// The largest principal value and direction of a tensor, on tensors whose eigenvectors are
// known: diagonal, rotated, not symmetric, with repeated values, and with bad components.
#include "input/PrincipalValue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane_view {
namespace {

TEST(PrincipalValue, LargestValueAndItsDirection) {
    const double c = std::cos(0.3), s = std::sin(0.3);
    // R diag(2, 0.5, 0.1) R^T with R a turn by 0.3 about z: the direction (c, s, 0).
    const double l1 = 2.0, l2 = 0.5;
    const double xx = l1 * c * c + l2 * s * s, yy = l1 * s * s + l2 * c * c, xy = (l1 - l2) * c * s;
    struct Case {
        const char* name;
        double t[9];
        double value;
        double direction[3];
    };
    const Case cases[] = {
        {"diagonal", {0.2, 0, 0, 0, 0.7, 0, 0, 0, 0.1}, 0.7, {0, 1, 0}},
        {"turned", {xx, xy, 0, xy, yy, 0, 0, 0, 0.1}, 2.0, {c, s, 0}},
        // Only the symmetric part counts: the skew parts cancel.
        {"skew parts", {xx, xy + 1, 0, xy - 1, yy, 0, 0, 0, 0.1}, 2.0, {c, s, 0}},
        {"negative", {-3, 0, 0, 0, -1, 0, 0, 0, -2}, -1.0, {0, 1, 0}},
        // A value repeated in a plane: a direction in it, here the first axis.
        {"repeated", {1, 0, 0, 0, 1, 0, 0, 0, 0.2}, 1.0, {1, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        double direction[3] = {0, 0, 0};
        EXPECT_NEAR(LargestPrincipalValue(k.t, direction), k.value, 1e-9);
        const double dot = direction[0] * k.direction[0] + direction[1] * k.direction[1] +
                           direction[2] * k.direction[2];
        EXPECT_NEAR(std::fabs(dot), 1.0, 1e-9);  // either sign: a direction has none
    }
    double direction[3] = {7, 7, 7};
    const double bad[9] = {1, 0, 0, 0, std::nan(""), 0, 0, 0, 1};
    EXPECT_TRUE(std::isnan(LargestPrincipalValue(bad, direction)));
    EXPECT_EQ(direction[0], 7.0);
}

}  // namespace
}  // namespace corvane_view
