/*
 * Compares two sets of options field by field and passes each difference on to the running
 * session, so that an edit costs only the rebuilds it calls for. The order counts: result values
 * and solver come first, then surfaces and deformation, and only then is the result selected on
 * the scene. Visibility, outline, transparency and lighting follow. The colour scale comes last,
 * because whether it can be drawn is asked after the refresh. The returned flags tell the caller
 * what to upload or rebuild.
 */
#include "window/LiveSettings.h"

#include "base/ViewerError.h"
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

// A changed range counts as a changed scale, since either can make a logarithmic scale impossible
// to draw. ApplyLiveSettings uses this to tell a request to refuse from a scale that became
// undrawable through another setting.
bool ScaleDiffers(const ViewerOptions& a, const ViewerOptions& b) {
    const ColorScale &x = a.colorScale, &y = b.colorScale;
    return x.map != y.map || x.reversed != y.reversed || x.continuous != y.continuous ||
           x.logarithmic != y.logarithmic || x.bands != y.bands || a.rangeGiven != b.rangeGiven ||
           a.rangeMin != b.rangeMin || a.rangeMax != b.rangeMax;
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
        // With kSolverFromModel the kind already in the settings record is written back, so only
        // the threshold can change.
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
    const bool deformDiffers =
        before.deform != after.deform || before.undeformedOutline != after.undeformedOutline;
    // A new step moves the deformed shape as well, so the deformation is set again even with equal
    // deform options. The second argument is true in just that case.
    if (deformDiffers || (!after.deform.empty() && before.resultStep != after.resultStep)) {
        session.SetDeformation(after, !deformDiffers);
        change.geometry = true;
        select = true;
    }
    select = select || before.arrows != after.arrows || before.arrowLength != after.arrowLength ||
             before.arrowCount != after.arrowCount;
    // Going from one given representation to another needs only the scene call below. Switching
    // between a given one and the scene's choice goes through SelectResult.
    if (select || before.representationGiven != after.representationGiven) {
        session.SelectResult(after);
    } else if (after.representationGiven && before.representation != after.representation) {
        scene.SetAllMeshsetRepresentation(after.representation);
    }
    // What a later --show or --hide names wins over what an earlier one did.
    if (after.showAll && !before.showAll) ApplyVisibility(after, true, scene);
    // Only codes new in this edit are touched: from {3} to {3, 5} just 5 is shown, so type 3 keeps
    // what its checkbox has set since.
    for (int code : after.shownCodes) {
        if (before.shownCodes.count(code) == 0) scene.SetTypeVisibility(code, true);
    }
    for (int code : after.hiddenCodes) {
        if (before.hiddenCodes.count(code) == 0) scene.SetTypeVisibility(code, false);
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
    if (before.lighting != after.lighting || before.keepModelColors != after.keepModelColors) {
        session.context.lighting = after.lighting;
        session.context.keepModelColors = after.keepModelColors;
        change.geometry = true;  // the faces' colours are built into their batches
    }
    // The colour map and the fixed range (--range) together.
    session.SetColorScale(after);
    session.Refresh();
    change.colorMap = true;  // the range may have moved
    change.problem = session.ColorScaleProblem();
    // The edit is refused only if it changed the scale or the range itself. When a new result
    // brings a range reaching 0 under a logarithmic scale already in use, nothing is thrown and
    // the problem is returned as a note.
    if (!change.problem.empty() && ScaleDiffers(before, after)) {
        // A scale asked for that cannot span the range is refused: the one before stays.
        session.SetColorScale(before);
        session.Refresh();
        throw ViewerError(kExitUsage, "--scale log: " + change.problem);
    }
    if (!change.problem.empty()) change.problem = "drawn on a linear scale: " + change.problem;
    return change;
}

ViewerOptions ParseCommandLine(const std::vector<std::string>& commandLine) {
    std::vector<const char*> argv = {"corvane-view"};
    // The pointers refer to the strings of commandLine, which must stay unchanged until
    // ParseOptions returns.
    for (const std::string& word : commandLine) argv.push_back(word.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

}  // namespace corvane_view
