// The skin of volume elements: faces shared by an even number of elements are inside, whatever
// the shapes and whatever order the elements come in.
#include "drawing/VolumeSkin.h"

#include "base/ShapeFaces.h"
#include "support/BlockTetrahedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

using Lists = std::vector<std::vector<const unsigned int*>>;
using FaceKey = std::array<unsigned int, 4>;

std::vector<SkinFace> Skin(const Lists& lists, unsigned int unknownNode = 0) {
    ShapeLists shapes{};
    for (int s = 0; s < kShapeCount; ++s) shapes[s] = &lists[s];
    return FindVolumeSkin(shapes, [&](unsigned int n) { return n != unknownNode; });
}

FaceKey KeyOf(const Lists& lists, const SkinFace& face) {
    const FaceDef& def = kShapeFaces[face.shape].face[face.face];
    FaceKey key{};
    for (int i = 0; i < def.cornerCount; ++i)
        key[i] = lists[face.shape][face.element][def.corner[i]];
    std::sort(key.begin(), key.begin() + def.cornerCount);
    return key;
}

// A hexahedron, a prism on one of its sides and a tetrahedron on the prism's top triangle.
TEST(VolumeSkin, FacesBetweenShapesAreInside) {
    const unsigned int hex[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const unsigned int prism[6] = {2, 3, 9, 6, 7, 10};  // its first quad is the hex's 2-3-7-6
    const unsigned int tet[4] = {6, 7, 10, 11};         // on the prism's top triangle
    Lists lists(kShapeCount);
    lists[kShapeHex] = {hex};
    lists[kShapePrism] = {prism};
    lists[kShapeTet] = {tet, nullptr};
    struct Case {
        const char* what;
        unsigned int unknownNode;
        std::size_t tets, prisms, hexes;
    };
    const Case cases[] = {
        {"all three", 0, 3, 3, 5},
        {"the tetrahedron names an unknown node", 11, 0, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SkinFace> skin = Skin(lists, c.unknownNode);
        std::size_t count[kShapeCount] = {};
        for (const SkinFace& face : skin) ++count[face.shape];
        EXPECT_EQ(count[kShapeTet], c.tets);
        EXPECT_EQ(count[kShapePrism], c.prisms);
        EXPECT_EQ(count[kShapeHex], c.hexes);
        EXPECT_TRUE(
            std::is_sorted(skin.begin(), skin.end(), [](const SkinFace& a, const SkinFace& b) {
                return a.shape != b.shape
                           ? a.shape < b.shape
                           : (a.element != b.element ? a.element < b.element : a.face < b.face);
            }));
    }
}

// A face met an odd number of times stays, from the last element that has it.
TEST(VolumeSkin, RepeatedElementsCancelInPairs) {
    const unsigned int tet[4] = {1, 2, 3, 4};
    for (std::size_t copies : {1u, 2u, 3u}) {
        SCOPED_TRACE(copies);
        Lists lists(kShapeCount);
        lists[kShapeTet].assign(copies, tet);
        const std::vector<SkinFace> skin = Skin(lists);
        EXPECT_EQ(skin.size(), copies % 2 == 1 ? 4u : 0u);
        for (const SkinFace& face : skin) EXPECT_EQ(face.element, copies - 1);
    }
}

// A block of tetrahedra large enough to be split over threads, as written and shuffled the way
// a Delaunay mesher numbers its elements: the same skin, and only the skin.
TEST(VolumeSkin, ShuffledBlockLeavesTheSameSkin) {
    const unsigned int n = 34;  // 6 * 34^3 = 235 824 tetrahedra
    const unsigned int side = n + 1;
    const std::vector<std::array<unsigned int, 4>> tets = BlockTetrahedra(n);
    std::vector<std::size_t> order(tets.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::set<FaceKey> first;
    for (bool shuffled : {false, true}) {
        SCOPED_TRACE(shuffled ? "shuffled" : "as written");
        if (shuffled) std::shuffle(order.begin(), order.end(), std::mt19937(26));
        Lists lists(kShapeCount);
        for (std::size_t e : order) lists[kShapeTet].push_back(tets[e].data());
        const std::vector<SkinFace> skin = Skin(lists);
        std::set<FaceKey> keys;
        for (const SkinFace& face : skin) keys.insert(KeyOf(lists, face));
        EXPECT_EQ(skin.size(), 6u * 2 * n * n);
        EXPECT_EQ(keys.size(), skin.size());
        for (const FaceKey& key : keys) {
            // Every skin face lies on a side of the block: one coordinate shared at 0 or n.
            bool onSide = false;
            for (int axis = 0; axis < 3; ++axis) {
                auto coordinate = [&](unsigned int h) {
                    const unsigned int at[3] = {(h - 1) % side, (h - 1) / side % side,
                                                (h - 1) / (side * side)};
                    return at[axis];
                };
                const unsigned int c = coordinate(key[0]);
                onSide = onSide ||
                         ((c == 0 || c == n) && coordinate(key[1]) == c && coordinate(key[2]) == c);
            }
            ASSERT_TRUE(onSide);
        }
        if (shuffled) {
            EXPECT_EQ(keys, first);
        } else {
            first = keys;
        }
    }
}

}  // namespace
}  // namespace corvane_view_test
