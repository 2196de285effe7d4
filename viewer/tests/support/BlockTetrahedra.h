// A structured block the drawing tests share: n^3 unit cubes, each split into six tetrahedra
// along its main diagonal (one per order of the axes), nodes numbered 1.. along x, then y, z.
#ifndef CORVANE_VIEW_TESTS_BLOCK_TETRAHEDRA_H
#define CORVANE_VIEW_TESTS_BLOCK_TETRAHEDRA_H

#include <array>
#include <vector>

namespace corvane_view_test {

inline std::vector<std::array<unsigned int, 4>> BlockTetrahedra(unsigned int n) {
    const unsigned int side = n + 1;
    auto node = [&](const unsigned int at[3]) { return 1 + at[0] + side * (at[1] + side * at[2]); };
    std::vector<std::array<unsigned int, 4>> tets;
    tets.reserve(std::size_t(6) * n * n * n);
    const int axes[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (unsigned int k = 0; k < n; ++k) {
        for (unsigned int j = 0; j < n; ++j) {
            for (unsigned int i = 0; i < n; ++i) {
                for (const auto& order : axes) {
                    unsigned int at[3] = {i, j, k};
                    std::array<unsigned int, 4> tet{node(at)};
                    for (int step = 0; step < 3; ++step) {
                        ++at[order[step]];
                        tet[step + 1] = node(at);
                    }
                    tets.push_back(tet);
                }
            }
        }
    }
    return tets;
}

}  // namespace corvane_view_test

#endif
