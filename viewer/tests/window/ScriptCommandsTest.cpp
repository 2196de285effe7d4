// The script's parser: what it accepts, and the line it names for what it does not.
#include "base/ViewerError.h"
#include "window/ScriptCommands.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane_view {
namespace {

TEST(ScriptCommands, ReadsOneCommandALineSkippingBlanksAndComments) {
    const std::vector<ScriptCommand> commands = ParseScript(
        "# a view\n\norbit 30 -10\nzoom 2 640 480\nset representation result-wireframe\n"
        "clip x:50%\nstep\nscreenshot out.png\n",
        "s.txt");
    // Stops the test on a wrong count, since the checks below index up to commands[5].
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].verb, ScriptVerb::Orbit);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].arguments, (std::vector<std::string>{"30", "-10"}));
    EXPECT_EQ(commands[1].arguments.size(), 3u);
    EXPECT_EQ(commands[2].arguments,
              (std::vector<std::string>{"representation", "result-wireframe"}));
    EXPECT_EQ(commands[4].verb, ScriptVerb::Step);
    // A bare step is accepted with no arguments, while the cases below show that an argument it
    // does get must be a number.
    EXPECT_TRUE(commands[4].arguments.empty());
    EXPECT_EQ(commands[5].line, 8);
}

TEST(ScriptCommands, RejectsWhatIsNoCommandNamingTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"orbit 1 2\nfly 3\n", "s.txt:2: unknown command 'fly'"},
        {"orbit 1\n", "s.txt:1: usage: orbit DEGREES_RIGHT DEGREES_UP"},
        {"pick 1 2 3\n", "s.txt:1: usage: pick X Y"},
        {"zoom wide\n", "s.txt:1: 'wide' is not a number"},
        {"\n\nstep nan\n", "s.txt:3: 'nan' is not a number"},
        {"screenshot\n", "s.txt:1: usage: screenshot FILE.png"},
    };
    // An accepted script is recorded as a failure without ending the loop, so the remaining cases
    // still run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseScript(c.text, "s.txt");
            ADD_FAILURE() << "accepted";
        } catch (const ViewerError& error) {
            EXPECT_EQ(error.Code(), kExitScript);
            // The expected text only has to occur somewhere in the error, file name and line
            // number included.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace corvane_view
