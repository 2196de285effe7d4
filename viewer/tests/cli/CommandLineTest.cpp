// The viewer's command line as a user meets it: bad input ends with a clear message naming the
// problem and a non-zero exit code, never a crash; good input is read as it says.
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

// One run of the viewer that has to fail. A case passes only if both the exit code and the message
// fit, so a run that fails for another reason is noticed.
struct FailureCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Without the program name and without -q, which the test puts in front.
    std::vector<std::string> arguments;
    // In this table 1 stands for a bad option or value, 2 for input that cannot be read or used,
    // and 3 for a picture that cannot be written.
    int exitCode;
    std::string message;  // part of what the viewer says
};

// Builds the table by value, with the model paths joined at run time. GoogleTest calls it while
// registering the tests, before the first one runs, so it must not rely on anything a test sets
// up.
std::vector<FailureCase> FailureCases() {
    // A model that loads and draws without error, so a case using it fails because of the argument
    // beside it and not because of the file.
    const std::string block = ModelPath("block-views.msh");
    // Two limits worth tracing: views count from 0, so with 6 of them the last index is 5 and 9 is
    // past the end; and a width of 8000 is below 8192 by itself, but a supersample of 2 makes it
    // 16000, which is refused.
    return {
        {"MissingFile", {ModelPath("no-such-model.msh")}, 2, "no such file"},
        {"DirectoryAsFile", {CORVANE_VIEW_MODELS_DIR}, 2, "is a directory"},
        {"UnreadableMesh", {ModelPath("garbage.msh")}, 2, "cannot read"},
        // gmsh's parser names the file: it is said once.
        {"UnparsableGeometry",
         {ModelPath("bad-syntax.geo")},
         2,
         "cannot read '" + ModelPath("bad-syntax.geo") + "', line 1: syntax error"},
        {"DimensionOutOfRange", {"--dimension", "4"}, 1, "--dimension: 4 is out of range"},
        {"MissingMergedFile", {block, "--merge", ModelPath("no-results.msh")}, 2, "no such file"},
        {"UnknownGroupNameUnderStrictGroups",
         {ModelPath("unknown-group.msh"), "--strict-groups"},
         2,
         "physical groups that name no item type: 'Banana'"},
        {"GroupMappingToNoItemType", {block, "--group", "Part=Banana"}, 1, "'Banana' is not an"},
        {"MissingGroupFile", {block, "--group-file", ModelPath("no-groups.txt")}, 2, "cannot read"},
        {"RangeNotMinBelowMax", {block, "--range", "5:1"}, 1, "MIN below MAX"},
        {"RangeNotNumbers", {block, "--range", "low:high"}, 1, "not MIN:MAX"},
        {"FocusOnUnknownItemType", {block, "--focus", "Runner"}, 1, "unknown item type 'Runner'"},
        {"ViewIndexPastTheViews", {block, "--result-view", "9"}, 1, "6 post-processing view"},
        {"StepPastTheSteps", {block, "--step", "2"}, 1, "step 2 does not exist"},
        {"SizeTooSmall", {"--size", "10x10"}, 1, "--size: 10 is out of range"},
        {"SizeNotAPair", {"--size", "800"}, 1, "WIDTHxHEIGHT"},
        {"FrameTooLarge", {"--size", "8000x100", "--supersample", "2"}, 1, "at most 8192"},
        {"SupersampleOutOfRange", {"--supersample", "9"}, 1, "--supersample: 9 is out of range"},
        {"AnalysisOutOfRange", {"--analysis", "9"}, 1, "--analysis: 9 is out of range"},
        {"ResultCodeNotANumber", {"--result-code", "four"}, 1, "not a whole number"},
        {"BandsOutOfRange", {"--bands", "1"}, 1, "--bands: 1 is out of range"},
        {"FeatureAngleOutOfRange", {"--feature-angle", "200"}, 1, "--feature-angle"},
        {"ThresholdNotFinite", {"--threshold", "inf"}, 1, "not a finite number"},
        {"UnknownRepresentation", {"--representation", "sketch"}, 1, "result-wireframe"},
        {"UnknownOutline", {"--outline", "dotted"}, 1, "choose one of"},
        {"UnknownSolver", {"--solver", "fluid"}, 1, "shell, solid, solid2"},
        {"UnknownTransparency", {"--transparency", "50"}, 1, "off, low, medium, high"},
        {"UnknownItemType", {"--hide", "Plastik"}, 1, "unknown item type 'Plastik'"},
        {"UnknownView", {"--view", "diagonal"}, 1, "iso"},
        {"UnknownPath", {"--path", "vulkan"}, 1, "im, gpu"},
        {"BadBackground", {"--background", "blue"}, 1, "RRGGBB"},
        {"UnknownOption", {"--colour", "red"}, 1, "unknown option '--colour'"},
        {"MissingValue", {"--output"}, 1, "--output needs a value"},
        {"MissingPairValue", {"--range"}, 1, "--range needs a value (MIN:MAX)"},
        {"SwitchWithValue", {"--quiet=yes"}, 1, "takes no value"},
        {"TwoModelFiles", {block, block}, 1, "more than one model file"},
        {"UnwritableOutput",
         {block, "--size", "64x48", "-o", ModelPath("no-such-directory/picture.png")},
         3,
         "cannot write"},
    };
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class CommandLineFailure : public ::testing::TestWithParam<FailureCase> {};

// Runs one table row through the viewer and checks what came back. The checks are all EXPECTs, so
// a wrong exit code does not keep the message checks from reporting too.
TEST_P(CommandLineFailure, EndsWithAMessageAndItsExitCode) {
    const FailureCase& c = GetParam();
    // Goes in front because '--output' and '--range' in the missing-value cases have to be the
    // last argument: anything behind them could be taken as their value. It also means that errors
    // must be printed in spite of -q.
    std::vector<std::string> arguments = {"-q"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const RunResult run = RunViewer(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    // The prefix shows that the viewer itself reported the problem; a process that merely died
    // with the right code would not print it.
    EXPECT_NE(run.output.find("corvane-view: error: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
}

// Gives each row a test of its own, such as
// Viewer/CommandLineFailure.EndsWithAMessageAndItsExitCode/MissingFile, which can be run alone
// with a filter.
INSTANTIATE_TEST_SUITE_P(Viewer, CommandLineFailure, ::testing::ValuesIn(FailureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

// Options that do nothing with the model and the others given say so in one warning, and only
// they: the warnings that need the loaded files, on the sample as a user first runs it.
TEST(CommandLine, OnlyOptionsWithoutEffectAreWarnedAbout) {
    struct Case {
        // Also names the picture the case writes, so two cases with the same name would overwrite
        // each other's output.
        const char* name;
        std::vector<std::string> arguments;
        const char* warning;  // part of the one warning; null for none
    };
    // The null rows use the same options where they do have an effect: --step together with a view
    // of a model that has steps, --outline together with model-outline. They catch a warning that
    // is given whenever the option appears.
    const Case cases[] = {
        {"StepOfTheComputedResult", {"--step", "3"}, "--step selects a time step"},
        {"StepOfAView",
         {ModelPath("block-steps.msh"), "--result-view", "0", "--step", "1"},
         nullptr},
        {"StepWithoutAView", {ModelPath("block-plain.msh"), "--step", "1"}, "--step selects"},
        {"OutlineWithoutItsRepresentation", {"--outline", "wireframe"}, "--outline applies"},
        {"OutlineOfTheModelOutline",
         {"--representation", "model-outline", "--outline", "transparent"},
         nullptr},
        {"ResultUnderARepresentationWithoutOne",
         {"--representation", "shading", "--computed-result"},
         "--computed-result shows a result, but the shading representation draws none"},
        {"ResultNoItemShows",
         {"--solver", "solid", "--hide", "Plastic,ColdRunner"},
         "no visible meshset shows analysis 1, result 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"-q", "--size", "64x48", "-o",
                                              OutputPath(std::string(c.name) + ".png")};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult run = RunViewer(arguments);
        // An ASSERT leaves the whole test, so after a failed run the remaining cases are not
        // tried.
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::size_t first = run.output.find("warning:");
        if (c.warning == nullptr) {
            EXPECT_EQ(first, std::string::npos) << run.output;
            // Needed as well as the check above: a null warning must not reach the find() below,
            // which would read through the null pointer.
            continue;
        }
        // The first and the last match are the same position only if there is at most one. With no
        // warning at all both are npos and this line passes; the next check then fails.
        EXPECT_EQ(first, run.output.rfind("warning:")) << "one warning\n" << run.output;
        EXPECT_NE(run.output.find(c.warning), std::string::npos) << run.output;
    }
}

TEST(CommandLine, HelpListsEveryOptionAUserChanges) {
    const RunResult run = RunViewer({"--help"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The list is kept by hand: a new option is checked here only once it is added.
    for (const char* option : {"--representation",
                               "--result-view",
                               "--step",
                               "--analysis",
                               "--result-code",
                               "--computed-result",
                               "--no-result",
                               "--solver",
                               "--threshold",
                               "--transparency",
                               "--transparent-items",
                               "--outline",
                               "--show",
                               "--hide",
                               "--show-all",
                               "--size",
                               "--supersample",
                               "--view",
                               "--path",
                               "--output",
                               "--merge",
                               "--quiet",
                               "--help"}) {
        // On failure prints just the option that was not found, not the whole help text.
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
    }
    // The help must also give names that are typed as values: representations and an item type,
    // not only the options that take them.
    for (const char* name :
         {"result-wireframe", "model-outline", "shading-node", "CoolantChannel"}) {
        EXPECT_NE(run.output.find(name), std::string::npos) << name;
    }
}

TEST(CommandLine, NodeViewIsShownWithTheChosenCodesAndItsRange) {
    // The "Height" view holds each node's z, 0 to 10 over the block.
    const RunResult run =
        RunViewer({ModelPath("block-views.msh"), "--result-view", "0", "--analysis", "3",
                   "--result-code", "11", "--size", "64x48", "-o", OutputPath("height.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Result     Height (view 0, step 0, node values"), std::string::npos)
        << run.output;
    // The codes come from the command line while the values come from the view, so the report has
    // to show both together.
    EXPECT_NE(run.output.find("analysis 3, result 11"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("value range   0 .. 10"), std::string::npos) << run.output;
    // Both pipelines are reported in one run, although no --path was given. These are the names
    // without transparency; the medium transparency test below expects TIM and TGPU instead.
    EXPECT_NE(run.output.find("pipelines IM PipelineResultIM, GPU PipelineResultGPU"),
              std::string::npos)
        << run.output;
}

TEST(CommandLine, MergedResultsFileGivesItsView) {
    const RunResult run =
        RunViewer({ModelPath("block-plain.msh"), "--merge", ModelPath("block-results.msh"),
                   "--size", "64x48", "-o", OutputPath("merged.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The merged view gets index 0, so it is the first one: the plain block brings no view of its
    // own.
    EXPECT_NE(run.output.find("0 'Height' NodeData"), std::string::npos) << run.output;
    // No --result-view is given, so this range also shows that the merged view is picked by
    // itself.
    EXPECT_NE(run.output.find("value range   0 .. 10"), std::string::npos) << run.output;
}

TEST(CommandLine, SolverAndTransparencyReachTheLibrary) {
    const RunResult run =
        RunViewer({ModelPath("block-views.msh"), "--solver", "solid", "--transparency", "medium",
                   "--size", "64x48", "-o", OutputPath("solid.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The report gives the solver twice, as chosen and as the scene holds it; matching both shows
    // that the option was passed on and not just echoed.
    EXPECT_NE(run.output.find("solver solid (scene solver solid)"), std::string::npos)
        << run.output;
    // Medium has to arrive as alpha 100 and also switch both paths to their transparent pipelines;
    // either one alone would not match this text.
    EXPECT_NE(run.output.find("alpha 100; pipelines IM PipelineResultTIM, GPU PipelineResultTGPU"),
              std::string::npos)
        << run.output;
    // Solid plastic rules grant clipping for analysis 1 result 4.
    EXPECT_NE(run.output.find("clipping yes"), std::string::npos) << run.output;
}

TEST(CommandLine, HiddenItemTypesAreReportedHidden) {
    const RunResult run =
        RunViewer({ModelPath("sample-mould.msh"), "--computed-result", "--hide",
                   "CoolantChannel,ColdRunner", "--size", "64x48", "-o", OutputPath("hidden.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The state is matched together with the meshset's name, blanks included, because a search for
    // "hidden" alone could match another meshset's line.
    EXPECT_NE(run.output.find("'CoolantChannel:water'  hidden"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("'ColdRunner:gate'  hidden"), std::string::npos) << run.output;
    // The counterpart to the two checks above: an item type that --hide does not name must stay
    // visible.
    EXPECT_NE(run.output.find("'Plastic:PP homopolymer'  visible"), std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace corvane_view_test
