// How the script's "set" edits the command line: a later setting wins over an earlier one, and
// what cannot change in a running window is refused with the reason.
#include "base/ViewerError.h"
#include "window/LiveSettings.h"
#include "window/ScriptSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::ParseCommandLine;
using corvane_view::ResultSource;
using corvane_view::ViewerError;
using corvane_view::WithSetting;
using Line = std::vector<std::string>;

TEST(ScriptSetting, LaterSettingReplacesTheEarlierOne) {
    // The arguments before the edit, the option with its values, and the exact arguments expected
    // afterwards, order included.
    struct Case {
        Line before;
        std::string name;
        Line values;
        Line after;
    };
    // An option that excludes an earlier one removes it together with its value: --no-result drops
    // "--result-view 1" but keeps "--step 2". Hiding one item type takes only that name out of the
    // --show list, matching coolant_channel to CoolantChannel. The values off and default remove
    // the option, also when written as --size=800x600, and on does not add a switch twice.
    const Case cases[] = {
        {{"--no-result"}, "--computed-result", {}, {"--computed-result"}},
        {{"--result-view", "1", "--step", "2"}, "--no-result", {}, {"--step", "2", "--no-result"}},
        {{"--computed-result"}, "--result-view", {"0"}, {"--result-view", "0"}},
        {{"--show", "CoolantChannel"}, "--hide", {"CoolantChannel"}, {"--hide", "CoolantChannel"}},
        {{"--show", "Plastic,CoolantChannel"},
         "--hide",
         {"coolant_channel"},
         {"--show", "Plastic", "--hide", "coolant_channel"}},
        {{"--model-colors", "-q"}, "--model-colors", {"off"}, {"-q"}},
        {{"--no-legend"}, "--no-legend", {"on"}, {"--no-legend"}},
        {{"--zoom", "2", "--lighting", "flat"}, "--zoom", {"default"}, {"--lighting", "flat"}},
        {{"--size=800x600", "m.msh"}, "--size", {"default"}, {"m.msh"}},
        {{"--range", "0:1"}, "--range", {"0:2"}, {"--range", "0:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Line line = WithSetting(c.before, c.name, c.values);
        EXPECT_EQ(line, c.after);
        // The edited line must also be one the command line parser accepts, so no conflicting
        // options or stray values may remain.
        EXPECT_NO_THROW(ParseCommandLine(line));
    }
    // Checks the meaning after parsing as well as the text: the computed result is really the one
    // selected.
    EXPECT_EQ(ParseCommandLine(WithSetting({"--no-result"}, "--computed-result", {})).resultSource,
              ResultSource::Computed);
}

TEST(ScriptSetting, RefusesWhatCannotChangeLiveSayingWhy) {
    struct Case {
        std::string name;
        Line values;
        std::string message;
    };
    // The first four are refused with a reason that depends on the option; the rest are an unknown
    // name, a switch given something other than on or off, and a missing value.
    const Case cases[] = {
        {"--perspective", {}, "--perspective cannot change in a running window: the window's"},
        {"--supersample", {"2"}, "offscreen pictures and animations only"},
        {"--merge", {"r.pos"}, "chooses what is loaded"},
        {"--quiet", {}, "read once when the viewer starts"},
        {"--fly", {}, "unknown option '--fly'"},
        {"--model-colors", {"yes"}, "--model-colors is a switch: give on or off"},
        {"--zoom", {}, "--zoom needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The line before is empty, so the refusal can come only from the name and its values.
            WithSetting({}, c.name, c.values);
            ADD_FAILURE() << "not refused";
        } catch (const ViewerError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace corvane_view_test
