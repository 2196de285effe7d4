// The options as the parser reads them, in process: each value lands where it says, repeated
// and order-dependent options keep their meaning, and --help shows what each option takes.
#include "cli/Options.h"
#include "cli/ViewerError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

ViewerOptions Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "corvane-view");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    std::function<void(const ViewerOptions&)> check;
};

TEST(Options, EachValueLandsWhereItSays) {
    const ParseCase cases[] = {
        {"Defaults",
         {},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.modelPath, "");
             EXPECT_EQ(o.bands, 12);
             EXPECT_TRUE(o.gpu);
             EXPECT_EQ(o.view, "iso");
             EXPECT_EQ(o.outputPath, "corvane-view.png");
             EXPECT_EQ(o.resultSource, ResultSource::Automatic);
             EXPECT_FALSE(o.representationGiven);
             EXPECT_FALSE(o.transparency);
             EXPECT_TRUE(o.report);
             EXPECT_TRUE(o.legend);
         }},
        {"MergeTakesOneFileEachTime",
         {"--merge", "a.pos", "model.msh", "--merge", "b.pos"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.modelPath, "model.msh");
             EXPECT_EQ(o.merges, (std::vector<std::string>{"a.pos", "b.pos"}));
         }},
        {"LaterVisibilityWins",
         {"--hide", "Plastic,ColdRunner", "--show", "Plastic"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.shownCodes, (std::set<int>{3}));
             EXPECT_EQ(o.hiddenCodes, (std::set<int>{5}));
         }},
        {"LaterResultSourceWins",
         {"--no-result", "--result-view", "2"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.resultSource, ResultSource::View);
             EXPECT_EQ(o.resultView, 2);
         }},
        {"NoResultAfterAView",
         {"--result-view", "2", "--no-result"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.resultSource, ResultSource::None); }},
        {"RepeatedValueLastWinsInBaseTen",
         {"--bands", "8", "--bands", "010"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.bands, 10); }},
        {"NegativeNumberIsAValue",
         {"--threshold", "-5.5", "--feature-angle=0.1"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.resultThreshold, -5.5);
             EXPECT_EQ(o.featureAngle, 0.1);
         }},
        {"NamesBecomeTheirValues",
         {"--representation", "model-outline", "--outline", "wireframe", "--transparency", "high",
          "--path", "im", "--solver", "solid2"},
         [](const ViewerOptions& o) {
             EXPECT_TRUE(o.representationGiven);
             EXPECT_EQ(o.representation, CorvaneDrawIt::RepresentationModelOutline);
             EXPECT_EQ(o.outline, CorvaneDrawIt::ModelOutlineWireframe);
             EXPECT_TRUE(o.transparency);
             EXPECT_EQ(o.transparencyLevel, CorvaneDrawIt::CCorvaneDrawIt::TransparencyHigh);
             EXPECT_FALSE(o.gpu);
             EXPECT_EQ(o.solverKind, CorvaneDrawIt::DrawItSolverSolid2);
         }},
        {"TransparencyOffKeepsTheMeshsetsOpaque",
         {"--transparency", "low", "--transparency", "off"},
         [](const ViewerOptions& o) { EXPECT_FALSE(o.transparency); }},
        {"SizeAndColour",
         {"--size", "640x480", "--background", "#102030", "-qo", "p.png"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.width, 640);
             EXPECT_EQ(o.height, 480);
             EXPECT_EQ(o.background, (Rgb{0x10, 0x20, 0x30}));
             EXPECT_TRUE(o.quiet);
             EXPECT_EQ(o.outputPath, "p.png");
         }},
        {"DashDashEndsTheOptions",
         {"--", "-model.msh"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.modelPath, "-model.msh"); }},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(Parse(c.arguments));
    }
}

TEST(Options, EveryOccurrenceOfAnOptionIsChecked) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--size", "10x10", "--size", "64x64"},
          {"--bands", "1", "--bands", "8"},
          {"--hide", "Plastik", "--hide", "Plastic"},
          {"--transparent-items", "Plastik", "--transparent-items", "Plastic"}}) {
        SCOPED_TRACE(arguments[0]);
        try {
            Parse(arguments);
            ADD_FAILURE() << "accepted";
        } catch (const ViewerError& error) {
            EXPECT_EQ(error.Code(), kExitUsage);
            EXPECT_EQ(std::string(error.what()).rfind(arguments[0] + ": ", 0), 0u) << error.what();
        }
    }
}

TEST(Options, HelpShowsWhatEachOptionTakesAndItsDefault) {
    const std::string help = HelpText();
    for (const char* line :
         {"--bands N               colour bands of the result map (2 to 64; default 12)",
          "--transparency LEVEL    scene transparency (off, low, medium, high; default off)",
          "(default 1280x960)", "(default e8ecf2)", "(default corvane-view.png)",
          "  1  a bad option", "  4  anything unexpected"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace corvane_view_test
