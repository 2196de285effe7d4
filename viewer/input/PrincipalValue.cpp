#include "input/PrincipalValue.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {

double LargestPrincipalValue(const double* t, double direction[3]) {
    for (int i = 0; i < 9; ++i) {
        if (!std::isfinite(t[i])) return std::nan("");
    }
    double a[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) a[i][j] = 0.5 * (t[3 * i + j] + t[3 * j + i]);
    }
    // The eigenvalues of a symmetric matrix in closed form (the trigonometric solution).
    const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
    double largest = 0.0;
    if (off == 0.0) {
        largest = std::max({a[0][0], a[1][1], a[2][2]});
    } else {
        const double q = (a[0][0] + a[1][1] + a[2][2]) / 3.0;
        const double p2 = (a[0][0] - q) * (a[0][0] - q) + (a[1][1] - q) * (a[1][1] - q) +
                          (a[2][2] - q) * (a[2][2] - q) + 2.0 * off;
        const double p = std::sqrt(p2 / 6.0);
        double b[3][3];
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) b[i][j] = (a[i][j] - (i == j ? q : 0.0)) / p;
        }
        const double det = b[0][0] * (b[1][1] * b[2][2] - b[1][2] * b[2][1]) -
                           b[0][1] * (b[1][0] * b[2][2] - b[1][2] * b[2][0]) +
                           b[0][2] * (b[1][0] * b[2][1] - b[1][1] * b[2][0]);
        const double r = std::clamp(det / 2.0, -1.0, 1.0);
        largest = q + 2.0 * p * std::cos(std::acos(r) / 3.0);
    }
    // The direction: the longest cross product of two rows of a - largest I, which spans the
    // eigenvalue's null space; an axis when the value is repeated in every direction.
    double m[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m[i][j] = a[i][j] - (i == j ? largest : 0.0);
    }
    double best[3] = {0.0, 0.0, 0.0}, bestLength = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double* u = m[i];
        const double* v = m[(i + 1) % 3];
        const double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                             u[0] * v[1] - u[1] * v[0]};
        const double length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        if (length > bestLength) {
            bestLength = length;
            std::copy(c, c + 3, best);
        }
    }
    if (bestLength > 1e-12 * std::max(1.0, std::fabs(largest) * std::fabs(largest))) {
        for (int k = 0; k < 3; ++k) direction[k] = best[k] / bestLength;
    } else {
        // Two or three equal eigenvalues: the diagonal entry's axis closest to the value.
        int axis = 0;
        for (int k = 1; k < 3; ++k) {
            if (std::fabs(a[k][k] - largest) < std::fabs(a[axis][axis] - largest)) axis = k;
        }
        for (int k = 0; k < 3; ++k) direction[k] = k == axis ? 1.0 : 0.0;
    }
    return largest;
}

}  // namespace corvane_view
