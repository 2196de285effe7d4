// --beam-diameter as written: GROUP=D or a bare D, every occurrence kept in order, anything
// else refused with the usage exit code.
#include "base/ViewerError.h"
#include "cli/BeamDiameterOption.h"
#include "cli/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

// An empty group marks the bare form. Zero is accepted in both forms, so it cannot stand for a
// missing value.
TEST(BeamDiameterOption, ReadsGroupAndDiameterOrABareDiameter) {
    struct Case {
        const char* text;
        const char* group;
        double diameter;
    };
    const Case cases[] = {
        {"ColdRunner=6", "ColdRunner", 6.0},
        {"Runner system=2.5", "Runner system", 2.5},
        {"a=b=1e-1", "a=b", 0.1},  // the last '=' splits
        {"0", "", 0.0},
        {"4", "", 4.0},
        {"CoolantChannel=0", "CoolantChannel", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BeamDiameterChoice choice = ParseBeamDiameter(c.text);
        EXPECT_EQ(choice.group, c.group);
        // Exact comparison holds even for 0.1: the text 1e-1 has to round to the same double as
        // the literal.
        EXPECT_EQ(choice.diameter, c.diameter);
    }
}

TEST(BeamDiameterOption, RefusesWhatIsNotAGroupAndADiameterOfAtLeastZero) {
    // Neither side of '=' may be empty, the number must be finite and use up the whole text (3mm
    // does not), and 1e999 overflows a double. ColdRunner alone has no '=', so it would have to be
    // a number itself.
    for (const char* text : {"", "=3", "ColdRunner=", "ColdRunner=-1", "ColdRunner=nan",
                             "ColdRunner=inf", "1e999", "ColdRunner", "3mm"}) {
        SCOPED_TRACE(text);
        try {
            ParseBeamDiameter(text);
            // Reached only if nothing was thrown; the failure is recorded and the loop goes on to
            // the remaining texts.
            ADD_FAILURE() << "accepted";
        } catch (const ViewerError& error) {
            EXPECT_EQ(error.Code(), kExitUsage);
            EXPECT_NE(std::string(error.what()).find("--beam-diameter"), std::string::npos);
        }
    }
}

TEST(BeamDiameterOption, EveryOccurrenceIsKeptInOrder) {
    const std::vector<const char*> argv = {
        "corvane-view", "--beam-diameter", "ColdRunner=6", "--beam-diameter", "0", "m.msh"};
    const ViewerOptions options = ParseOptions(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(options.beamDiameters.size(), 2u);
    EXPECT_EQ(options.beamDiameters[0].group, "ColdRunner");
    EXPECT_EQ(options.beamDiameters[0].diameter, 6.0);
    // The bare 0 stays as a second entry and does not replace ColdRunner's 6.
    EXPECT_EQ(options.beamDiameters[1].group, "");
    EXPECT_EQ(options.beamDiameters[1].diameter, 0.0);
}

}  // namespace
}  // namespace corvane_view_test
