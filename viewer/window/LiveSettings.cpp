#include "window/LiveSettings.h"

#include "cli/Options.h"
#include "run/ViewerSession.h"

namespace corvane_view {
namespace {

bool ResultDiffers(const ViewerOptions& a, const ViewerOptions& b) {
    return a.resultSource != b.resultSource || a.resultView != b.resultView ||
           a.resultStep != b.resultStep || a.analysisCode != b.analysisCode ||
           a.resultCode != b.resultCode || a.vectorComponent != b.vectorComponent ||
           a.averageElements != b.averageElements;
}

}  // namespace

LiveChange ApplyLiveSettings(ViewerSession& session, const ViewerOptions& before,
                             const ViewerOptions& after) {
    LiveChange change;
    ViewerScene& scene = *session.scene;
    bool select = false;
    if (ResultDiffers(before, after)) {
        // The meshsets point at session.result.values, which keeps its address; the result is
        // bound again below.
        session.result = session.ChooseResult(after);
        select = true;
    }
    if (before.solverKind != after.solverKind || before.resultThreshold != after.resultThreshold) {
        const int kind = after.solverKind == kSolverFromModel
                             ? session.database->Settings().solverKind
                             : after.solverKind;
        session.database->SetSettings(kind, after.resultThreshold);
        scene.Initialize(nullptr);  // takes the solver kind from the settings record
        select = true;
    }
    if (before.featureAngle != after.featureAngle) {
        session.context.featureAngle = after.featureAngle;
        scene.Initialize(nullptr);  // each meshset rebuilds its surface
        change.geometry = true;
    }
    select = select || before.arrows != after.arrows || before.arrowLength != after.arrowLength ||
             before.arrowCount != after.arrowCount;
    if (select || before.representationGiven != after.representationGiven) {
        session.SelectResult(after);
    } else if (after.representationGiven && before.representation != after.representation) {
        scene.SetAllMeshsetRepresentation(after.representation);
    }
    if (before.outline != after.outline) scene.SetModelOutline(after.outline);
    if (before.transparency != after.transparency ||
        before.transparencyLevel != after.transparencyLevel ||
        before.transparentCodes != after.transparentCodes) {
        scene.SetTransparency(after.transparency, after.transparencyLevel, after.transparentCodes);
        session.context.outlineAlpha =
            after.transparency
                ? static_cast<unsigned char>(after.transparencyLevel)
                : static_cast<unsigned char>(CorvaneDrawIt::CCorvaneDrawIt::TransparencyMedium);
    }
    if (before.bands != after.bands) {
        session.context.colorMap = ColorMap(after.bands);
        change.colorMap = true;
    }
    session.Refresh();
    change.colorMap = true;  // the range may have moved
    return change;
}

ViewerOptions OptionsWith(const std::vector<std::string>& commandLine, const std::string& name,
                          const std::vector<std::string>& values) {
    std::vector<std::string> words = {"corvane-view"};
    words.insert(words.end(), commandLine.begin(), commandLine.end());
    words.push_back("--" + name);
    words.insert(words.end(), values.begin(), values.end());
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

}  // namespace corvane_view
