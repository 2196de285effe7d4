// The public handle helpers: MOAB's layout, with the type in the top four bits and the id in the
// 28 bits below; what does not fit is cut, never spilled into the other field.
#include <CorvaneDrawIt/EntityHandles.h>

#include <gtest/gtest.h>

namespace {

using CorvaneDrawIt::IdOfHandle;
using CorvaneDrawIt::MakeHandle;
using CorvaneDrawIt::TypeOfHandle;

static_assert(MakeHandle(moab::MBENTITYSET, 1) == 0xB0000001u, "usable in constant expressions");

TEST(EntityHandles, PackTypeAboveIdAndUnpackBoth) {
    const struct {
        moab::EntityType type;
        unsigned int id;
        unsigned int handle;
    } cases[] = {
        {moab::MBVERTEX, 1, 1},  // node handles are their ids
        {moab::MBVERTEX, 0x0FFFFFFFu, 0x0FFFFFFFu},
        {moab::MBTET, 1, 0x50000001u},
        {moab::MBHEX, 42, 0x9000002Au},
        {moab::MBENTITYSET, 0x0FFFFFFFu, 0xBFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        EXPECT_EQ(MakeHandle(c.type, c.id), c.handle);
        EXPECT_EQ(TypeOfHandle(c.handle), c.type);
        EXPECT_EQ(IdOfHandle(c.handle), c.id);
    }
}

TEST(EntityHandles, AnIdTooWideForItsBitsKeepsItsLow28Bits) {
    EXPECT_EQ(MakeHandle(moab::MBTRI, 0x10000005u), MakeHandle(moab::MBTRI, 5));
    EXPECT_EQ(MakeHandle(moab::MBVERTEX, 0xFFFFFFFFu), 0x0FFFFFFFu);
    EXPECT_EQ(TypeOfHandle(MakeHandle(moab::MBTRI, 0xFFFFFFFFu)), moab::MBTRI);
}

TEST(EntityHandles, TheTopHandleUnpacksToTheTopTypeAndId) {
    EXPECT_EQ(static_cast<int>(TypeOfHandle(0xFFFFFFFFu)), 15);
    EXPECT_EQ(IdOfHandle(0xFFFFFFFFu), 0x0FFFFFFFu);
    EXPECT_EQ(IdOfHandle(0), 0u);
}

}  // namespace
