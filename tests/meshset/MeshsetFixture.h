// A small model shared by the meshset tests: one meshset (item type 3, child 0) in a database
// with nodes 1 to 8 on the corners of the unit cube.
#ifndef CORVANE_TEST_MESHSET_FIXTURE_H
#define CORVANE_TEST_MESHSET_FIXTURE_H

#include <gtest/gtest.h>

#include "RecordingMeshset.h"
#include "TestMeshDatabase.h"

namespace corvane_test {

// The element shapes the library collects, from its public list.
struct ElementShape {
    const char* name;
    moab::EntityType type;
    int corners;
};
#define CORVANE_TEST_SHAPE_ROW(Shape, type, corners) {#Shape, type, corners},
const ElementShape kElementShapes[] = {CORVANE_DRAWIT_ELEMENT_SHAPES(CORVANE_TEST_SHAPE_ROW)};
#undef CORVANE_TEST_SHAPE_ROW

class MeshsetFixture : public ::testing::Test {
protected:
    MeshsetFixture() {
        for (int i = 0; i < 8; ++i) db.AddNode(i & 1, (i >> 1) & 1, (i >> 2) & 1);
        handle = db.AddMeshset(3, 0);
    }
    unsigned int AddTri(unsigned int a, unsigned int b, unsigned int c) {
        return db.AddElement(handle, moab::MBTRI, {a, b, c});
    }

    TestMeshDatabase db;
    unsigned int handle = 0;
};

}  // namespace corvane_test

#endif
