// The options as the parser reads them, in process: each value lands where it says, repeated
// and order-dependent options keep their meaning, and --help shows what each option takes.
#include "base/ViewerError.h"
#include "cli/Options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

// Runs the parser on arguments given without the program name. Takes them by value because it adds
// to them. The strings end with this call, so the returned options must not point into argv.
ViewerOptions Parse(std::vector<std::string> arguments) {
    // Has to come before the pointers are collected: inserting moves the strings and would leave
    // earlier c_str() pointers invalid.
    arguments.insert(arguments.begin(), "corvane-view");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    // A function and not a full set of expected options, so that a case states just the fields it
    // is about.
    std::function<void(const ViewerOptions&)> check;
};

TEST(Options, EachValueLandsWhereItSays) {
    // In the --bands case the second value, 010, must give 10. Read as octal it would be 8, the
    // same as the first value, and it would then look as if the first had won.
    const ParseCase cases[] = {
        {"Defaults",
         {},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.modelPath, "");
             EXPECT_EQ(o.colorScale.bands, 12);
             EXPECT_TRUE(o.gpu);
             EXPECT_EQ(o.view, "iso");
             EXPECT_EQ(o.outputPath, "corvane-view.png");
             // Differs from View, which --result-view sets, so the options can tell a source that
             // was asked for from one left open.
             EXPECT_EQ(o.resultSource, ResultSource::Automatic);
             EXPECT_FALSE(o.representationGiven);
             EXPECT_FALSE(o.transparency);
             EXPECT_TRUE(o.report);
             EXPECT_TRUE(o.legend);
         }},
        {"MergeTakesOneFileEachTime",
         {"--merge", "a.pos", "model.msh", "--merge", "b.pos"},
         [](const ViewerOptions& o) {
             // The model file stands between the two merges on purpose: a --merge that took more
             // than one value would swallow it.
             EXPECT_EQ(o.modelPath, "model.msh");
             EXPECT_EQ(o.merges, (std::vector<std::string>{"a.pos", "b.pos"}));
         }},
        {"ShownAndHiddenItemTypes",
         {"--hide", "ColdRunner", "--show", "Plastic", "--show", "CoolantChannel"},
         [](const ViewerOptions& o) {
             // Item type names are turned into numeric codes and kept in sets, so the order they
             // were given in is lost, unlike that of merges and group mappings.
             EXPECT_EQ(o.shownCodes, (std::set<int>{3, 7}));
             EXPECT_EQ(o.hiddenCodes, (std::set<int>{5}));
         }},
        {"RepeatedResultViewLastWins",
         {"--result-view", "1", "--result-view", "2"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.resultSource, ResultSource::View);
             EXPECT_EQ(o.resultView, 2);
         }},
        {"GroupMappingsKeepTheirOrder",
         {"--group", "Part=Plastic", "--group", "Feed=ColdRunner", "--group-file", "g.txt",
          "--strict-groups"},
         [](const ViewerOptions& o) {
             // A vector, compared with its order: the mappings must come out as they were written.
             EXPECT_EQ(o.groupMappings,
                       (std::vector<std::string>{"Part=Plastic", "Feed=ColdRunner"}));
             EXPECT_EQ(o.groupFile, "g.txt");
             EXPECT_TRUE(o.strictGroups);
         }},
        {"RepeatedValueLastWinsInBaseTen",
         {"--bands", "8", "--bands", "010"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.colorScale.bands, 10); }},
        {"NegativeNumberIsAValue",
         {"--threshold", "-5.5", "--feature-angle=0.1"},
         [](const ViewerOptions& o) {
             // As a separate argument -5.5 begins with a dash like an option and must still be
             // taken as the value of --threshold.
             EXPECT_EQ(o.resultThreshold, -5.5);
             EXPECT_EQ(o.featureAngle, 0.1);
         }},
        {"NamesBecomeTheirValues",
         {"--representation", "model-outline", "--outline", "wireframe", "--transparency", "high",
          "--path", "im", "--solver", "solid2"},
         [](const ViewerOptions& o) {
             // Set because the option appeared; the defaults case expects false, so a default can
             // be told from a choice.
             EXPECT_TRUE(o.representationGiven);
             EXPECT_EQ(o.representation, CorvaneDrawIt::RepresentationModelOutline);
             EXPECT_EQ(o.outline, CorvaneDrawIt::ModelOutlineWireframe);
             EXPECT_TRUE(o.transparency);
             EXPECT_EQ(o.transparencyLevel, CorvaneDrawIt::CCorvaneDrawIt::TransparencyHigh);
             EXPECT_FALSE(o.gpu);
             EXPECT_EQ(o.solverKind, CorvaneDrawIt::DrawItSolverSolid2);
         }},
        {"ColourScaleNamesAndARangeThatAutoClears",
         {"--color-map", "viridis", "--map-direction", "reversed", "--scale-style", "continuous",
          "--scale", "log", "--range", "0.5:20", "--range", "auto"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.colorScale.map, ColorMapKind::Viridis);
             EXPECT_TRUE(o.colorScale.reversed);
             EXPECT_TRUE(o.colorScale.continuous);
             EXPECT_TRUE(o.colorScale.logarithmic);
             // The second --range takes back the first: auto clears the flag that 0.5:20 had set.
             EXPECT_FALSE(o.rangeGiven);
         }},
        {"TransparencyOffKeepsTheMeshsetsOpaque",
         {"--transparency", "low", "--transparency", "off"},
         [](const ViewerOptions& o) { EXPECT_FALSE(o.transparency); }},
        {"SizeAndColour",
         {"--size", "640x480", "--background", "#102030", "-qo", "p.png"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.width, 640);
             EXPECT_EQ(o.height, 480);
             // Two hex digits for each channel after the '#': 102030 splits into 10, 20 and 30.
             EXPECT_EQ(o.background, (Rgb{0x10, 0x20, 0x30}));
             // From the bundle -qo: q is a switch, and o takes the next argument, p.png, as its
             // value.
             EXPECT_TRUE(o.quiet);
             EXPECT_EQ(o.outputPath, "p.png");
         }},
        {"CameraOptions",
         {"--azimuth", "-45", "--elevation", "20", "--zoom", "1.5", "--perspective", "--focus",
          "cold runner"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.camera.azimuth, -45.0);
             EXPECT_EQ(o.camera.elevation, 20.0);
             EXPECT_EQ(o.camera.zoom, 1.5);
             EXPECT_TRUE(o.camera.perspective);
             // The same code that --hide ColdRunner gives above: case and the blank make no
             // difference to the name.
             EXPECT_EQ(o.focusCode, 5);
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
    // In each row the bad value comes first and a good one follows, so a parser that looked only
    // at the last value would accept it. The first list spells out its type because the loop
    // cannot deduce one from bare braces.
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
            // rfind with position 0 can match only at the start, so the message must begin with
            // the option, for example "--size: ".
            EXPECT_EQ(std::string(error.what()).rfind(arguments[0] + ": ", 0), 0u) << error.what();
        }
    }
}

TEST(Options, ContradictingOptionsAreRefused) {
    // Naming an item type in both --show and --hide is a contradiction even inside a comma list,
    // and also when it is spelled differently: ValveGate and "valve gate" are one type.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--no-result", "--computed-result"},
          {"--result-view", "2", "--no-result"},
          {"--computed-result", "--result-view", "0"},
          {"--show", "Plastic", "--hide", "ColdRunner,Plastic"},
          {"--hide", "ValveGate", "--show", "valve gate"}}) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        try {
            Parse(arguments);
            ADD_FAILURE() << "accepted";
        } catch (const ViewerError& error) {
            EXPECT_EQ(error.Code(), kExitUsage);
        }
    }
}

TEST(Options, OptionsThatDoNothingTogetherAreWarnedAbout) {
    struct Case {
        // At least two entries, since the trace message below reads the first two.
        std::vector<std::string> arguments;
        const char* warning;  // part of the one warning; null for none
    };
    // Several options appear both with and without what they need: --threshold warns alone but not
    // with analysis 1 and result 25, and --transparent-items is quiet once --transparency is
    // given. --window silences the warnings about drawing, but not the one for --strict-groups.
    for (const Case& c : {
             Case{{"--no-result", "--bands", "8"}, "--bands colours a result"},
             Case{{"--threshold", "5"}, "--threshold adjusts the range of the melting-core"},
             Case{{"--analysis", "1", "--result-code", "25", "--threshold", "5"}, nullptr},
             Case{{"--transparent-items", "Plastic"}, "needs --transparency"},
             Case{{"--transparency", "low", "--transparent-items", "Plastic"}, nullptr},
             Case{{"--representation", "shading", "--outline", "wireframe"},
                  "--outline applies to the model-outline representation"},
             Case{{"--outline", "wireframe"}, "--outline applies to the model-outline"},
             Case{{"--representation", "model-outline", "--outline", "transparent"}, nullptr},
             // The window's panels can still switch to what these wait for.
             Case{{"--window", "--outline", "wireframe"}, nullptr},
             Case{{"--window", "--no-result", "--bands", "8"}, nullptr},
             Case{{"--window", "--strict-groups"}, "--strict-groups checks the groups"},
             Case{{"--result-view", "1", "--analysis", "0"}, "--analysis 0 shows no result"},
         }) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        const ViewerOptions options = Parse(c.arguments);
        if (c.warning == nullptr) {
            // front() is evaluated only when the check fails, and then the list is not empty.
            EXPECT_TRUE(options.warnings.empty()) << options.warnings.front();
            continue;
        }
        // Ends the test on a wrong count, so that the next line does not index an empty list.
        ASSERT_EQ(options.warnings.size(), 1u);
        EXPECT_NE(options.warnings[0].find(c.warning), std::string::npos) << options.warnings[0];
    }
}

TEST(Options, HelpShowsWhatEachOptionTakesAndItsDefault) {
    const std::string help = HelpText();
    // Matched with their exact blanks and line break, so a change to the column layout or wrapping
    // needs a change here. The defaults of 12 bands and corvane-view.png are also checked as
    // parsed values in the defaults case above; change them together.
    for (const char* line :
         {"--bands N               colour bands of the result map (2 to 64; default 12)",
          "--transparency LEVEL    scene transparency (off, low, medium, high; default off)",
          "(default 1280x960)", "(default e8ecf2)", "(default corvane-view.png)",
          "--range MIN:MAX         fix the colour map's range, e.g. to compare steps: it stays "
          "across\n                              steps,",
          "--scale SPACING         linear, or log:", "  1  a bad option",
          "  4  anything unexpected"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace corvane_view_test
