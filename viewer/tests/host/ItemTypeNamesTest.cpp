// Item type names: the class names without their prefix, and the codes they find.
#include "host/ItemTypeNames.h"

#include <gtest/gtest.h>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

TEST(ItemTypeNames, NamesAreTheClassNamesWithoutPrefixAndFindTheirCodes) {
    struct Probe {
        const char* name;
        int code;
    };
    for (const Probe& probe :
         {Probe{"MeltEntrance", 0}, Probe{"Plastic", 3}, Probe{"ColdRunner", 5},
          Probe{"CoolantChannel", 7}, Probe{"MoldBase", 16}, Probe{"ValveGate", 22},
          Probe{"CompressionRegion", 34}, Probe{"coolantchannel", 7}}) {
        SCOPED_TRACE(probe.name);
        const ItemTypeName* type = FindItemTypeByName(probe.name);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->code, probe.code);
    }
    EXPECT_EQ(ItemTypeNameCount(), 26u);
    EXPECT_EQ(FindItemTypeByName("CCorvanePlastic"), nullptr);
    EXPECT_EQ(FindItemTypeByName("Banana"), nullptr);
    EXPECT_EQ(ItemTypeNameOfCode(2), nullptr);  // a code without a class
}

}  // namespace
}  // namespace corvane_view_test
