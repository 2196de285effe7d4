/*
 * Judges the parsed options as a set, once each value has been read on its own. Contradictions
 * throw a usage error, while an option without effect adds a warning and the run goes on. The
 * warnings come from a table that pairs an option with a predicate over ViewerOptions;
 * CheckCombinations walks it from top to bottom, so they appear in table order, not command-line
 * order. The options must have their final values by then.
 */
#include "cli/OptionCombinations.h"

#include "base/ViewerError.h"

#include <CorvaneDrawIt/MeshsetBasic.h>

namespace corvane_view {
namespace {

// An option that only acts together with something else: when that is missing, a warning. In
// the window the panels and the script can still bring in what a live one waits for.
struct Dependency {
    // Spelled with its dashes, as in the given set; a name that differs would never match.
    const char* option;
    bool (*acts)(const ViewerOptions&);
    // True spares the option its warning when options.window is set.
    bool live;
    const char* warning;
};

bool HasResult(const ViewerOptions& o) {
    // Analysis code 0 shows no result, even with a source chosen.
    return o.resultSource != ResultSource::None && o.analysisCode != 0;
}

// --step waits for the result that the model's files give (ViewerSession checks it).
const Dependency kDependencies[] = {
    {"--threshold",
     [](const ViewerOptions& o) {
         return HasResult(o) &&
                CorvaneDrawIt::CCorvaneMeshsetBasic::IsMeltingCore(o.analysisCode, o.resultCode);
     },
     true,
     "--threshold adjusts the range of the melting-core results only (analysis 1 result 25, "
     "analysis 2 result 23, analysis 3 result 25); it does nothing here"},
    {"--transparent-items", [](const ViewerOptions& o) { return o.transparency; }, true,
     "--transparent-items needs --transparency low, medium or high; the picture is opaque"},
    {"--outline",
     [](const ViewerOptions& o) {
         // A representation the user gave decides alone; slices and iso-surfaces count just while
         // none was given.
         return (o.representationGiven &&
                 o.representation == CorvaneDrawIt::RepresentationModelOutline) ||
                (!o.representationGiven &&
                 (!o.slices.empty() || !o.isoValues.empty() || o.isoCount > 0));
     },
     true,
     "--outline applies to the model-outline representation only (--representation "
     "model-outline, or the default of --slice and --iso)"},
    {"--bands", HasResult, true, "--bands colours a result; there is none to show"},
    {"--undeformed", [](const ViewerOptions& o) { return !o.deform.empty(); }, false,
     "--undeformed outlines the model as it was before --deform; nothing is deformed"},
    {"--range", HasResult, true, "--range spans the colours of a result; there is none to show"},
    {"--result-code", HasResult, true, "--result-code names a result; there is none to show"},
    {"--color-map", HasResult, true, "--color-map colours a result; there is none to show"},
    {"--map-direction", HasResult, true,
     "--map-direction orders the colours of a result; there is none to show"},
    {"--scale-style", HasResult, true, "--scale-style colours a result; there is none to show"},
    {"--scale", HasResult, true, "--scale spaces the colours of a result; there is none to show"},
    {"--locate-extremes", HasResult, true,
     "--locate-extremes finds the extremes of a result; there is none to show"},
    {"--plot-csv", [](const ViewerOptions& o) { return o.plotLineGiven; }, true,
     "--plot-csv writes the samples along --plot-line; there is no line"},
    {"--font", [](const ViewerOptions& o) { return o.legend; }, true,
     "--font is the legend's font; --no-legend draws no text"},
    {"--strict-groups", [](const ViewerOptions& o) { return !o.modelPath.empty(); }, false,
     "--strict-groups checks the groups of a model file; the sample names every group"},
};

}  // namespace

void CheckCombinations(const std::set<std::string>& given, ViewerOptions& options) {
    const std::vector<std::string>& results = options.resultOptions;
    // Names are compared, not values, so --result-view given twice passes.
    for (std::size_t i = 1; i < results.size(); ++i) {
        if (results[i] != results[0]) {
            throw ViewerError(kExitUsage, results[0] + " and " + results[i] +
                                              " ask for different results; give one of them");
        }
    }
    // --no-result leaves the source at None and so gets no warning here: it agrees with --analysis
    // 0.
    if (given.count("--analysis") != 0 && options.analysisCode == 0 &&
        options.resultSource != ResultSource::None && !results.empty() && !options.window) {
        options.warnings.push_back("--analysis 0 shows no result; " + results[0] + " does nothing");
    }
    // One section tool at a time: the scene allows each only while the others are off.
    std::vector<std::string> tools;
    // The error names tools in this order, whatever the command line had: '--iso 3 --clip x:5'
    // reports --clip and --iso.
    for (const char* tool : {"--clip", "--slice", "--iso", "--iso-count"}) {
        if (given.count(tool) != 0) tools.push_back(tool);
    }
    if (tools.size() > 1) {
        throw ViewerError(kExitUsage, tools[0] + " and " + tools[1] +
                                          " are section tools of their own; give one of them");
    }
    for (const Dependency& dependency : kDependencies) {
        // --undeformed and --strict-groups are not live, so they warn in the window too.
        if (given.count(dependency.option) != 0 && !(dependency.live && options.window) &&
            !dependency.acts(options)) {
            options.warnings.push_back(dependency.warning);
        }
    }
}

}  // namespace corvane_view
