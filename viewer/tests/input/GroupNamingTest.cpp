// Group names to item types: item type names forgiven their case and blanks, user mappings of
// any other name, and the mapping's errors.
#include "input/GroupNaming.h"

#include "base/ViewerError.h"
#include "host/ItemTypeNames.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

TEST(GroupNaming, ItemTypeNamesAndMappingsResolveOthersDoNot) {
    GroupNaming naming;
    // The blanks around '=' belong to neither side, and the type on the right is matched as
    // loosely as a group name: "coolant channel" below gives CoolantChannel.
    AddGroupMapping(naming, "Runner system = ColdRunner", "--group");
    AddGroupMapping(naming, "Cooling=coolant channel", "--group");
    struct Probe {
        const char* groupName;
        const char* typeName;  // null: no item type
        const char* material;
    };
    // Text after a colon comes back as the material, trimmed outside but not inside: "Sensor-Node
    // : probe 1" gives "probe 1". Names match as a whole, so "Runner" finds neither ColdRunner nor
    // the mapped "Runner system".
    for (const Probe& probe : {
             Probe{"ColdRunner:sprue", "ColdRunner", "sprue"},
             Probe{"  melt entrance ", "MeltEntrance", ""},
             Probe{"Cold_Runner", "ColdRunner", ""},
             Probe{"Sensor-Node : probe 1", "SensorNode", "probe 1"},
             Probe{"", "Plastic", ""},
             Probe{"runner  SYSTEM", "ColdRunner", ""},  // mappings ignore case and blanks
             Probe{"Cooling", "CoolantChannel", ""},
             Probe{"My surface", nullptr, ""},
             Probe{"Runner", nullptr, ""},
         }) {
        SCOPED_TRACE(probe.groupName);
        const NamedGroup named = ResolveGroupName(naming, probe.groupName);
        if (probe.typeName == nullptr) {
            EXPECT_EQ(named.type, nullptr);
            continue;
        }
        // Fatal on purpose: the next line dereferences the type, so a null must end the test here.
        ASSERT_NE(named.type, nullptr);
        EXPECT_STREQ(named.type->name, probe.typeName);
        EXPECT_EQ(named.material, probe.material);
    }
}

TEST(GroupNaming, BadMappingsAreRefusedNamingWhereTheyCameFrom) {
    const std::string file = corvane_view_test::OutputPath("group-mapping.txt");
    std::ofstream(file) << "# part and feed\nPart = Plastic\n\nGate = Banana\n";
    struct Case {
        const char* text;
        const char* message;
    };
    // In order: no '=' at all, an empty name, and a well-formed mapping whose type is unknown,
    // where the message quotes the type.
    for (const Case& c : {Case{"Part", "not of the form 'NAME=ItemType'"},
                          Case{"=Plastic", "not of the form"}, Case{"Part=Banana", "'Banana'"}}) {
        SCOPED_TRACE(c.text);
        GroupNaming naming;
        try {
            AddGroupMapping(naming, c.text, "--group");
            ADD_FAILURE() << "accepted";
        } catch (const ViewerError& error) {
            EXPECT_EQ(error.Code(), kExitUsage);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    GroupNaming naming;
    try {
        ReadGroupMappingFile(naming, file);
        ADD_FAILURE() << "accepted";
    } catch (const ViewerError& error) {
        EXPECT_NE(std::string(error.what()).find("group-mapping.txt line 4"), std::string::npos)
            << error.what();
    }
    // Mappings read before the bad line stay in force after the throw; "part" names no item type
    // itself, so only the mapping can resolve it.
    ASSERT_NE(ResolveGroupName(naming, "part").type, nullptr);  // line 2 was read
    EXPECT_THROW(ReadGroupMappingFile(naming, file + ".missing"), ViewerError);
}

}  // namespace
}  // namespace corvane_view_test
