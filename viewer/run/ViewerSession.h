// Everything a run of the viewer holds between loading and drawing: the gmsh session (kept for
// reading other views later), the model, the result, the mesh database, the drawing context and
// the scene, set up in the library's start-up order. The offscreen run draws it once; the
// window keeps it and changes it live.
#ifndef CORVANE_VIEW_VIEWER_SESSION_H
#define CORVANE_VIEW_VIEWER_SESSION_H

#include "base/MeshModel.h"
#include "base/ViewerOptions.h"
#include "drawing/Camera.h"
#include "drawing/DefaultView.h"
#include "drawing/DrawContext.h"
#include "drawing/SectionPlane.h"
#include "host/HostMeshDatabase.h"
#include "input/Deformation.h"
#include "input/FillingTime.h"
#include "input/GmshSession.h"
#include "input/ResultChoice.h"
#include "output/ProgressBar.h"
#include "output/SceneReport.h"
#include "output/StepTimes.h"
#include "scene/ViewerScene.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane_view {

// The deformation the options ask for (--deform), of the step shown (--step). Throws
// ViewerError(kExitUsage) for a request that is none.
DeformRequest DeformRequestOf(const ViewerOptions& options);

// Tells the user on standard error about something the run leaves undone.
void Warn(const std::string& warning);

// Where the sample model is: the installed one beside the executable (however its tree was
// copied or moved) when it is there, else the source tree's. Throws ViewerError(kExitInput)
// when neither is.
std::string SampleModelPath();

class ViewerSession {
public:
    // Loads the model, builds the database and the scene, initialises it (progress bars on
    // progress, null for none) and selects the result. keepViews keeps gmsh's model, so that
    // other views and steps can be read later (the window); otherwise it is released. Throws
    // ViewerError, kExitUsage for a colour scale that cannot span the range. afterLoading, when
    // given, is called once the files are read, before the database is built: past the peak of
    // reading, where work that only the picture needs can start beside the rest.
    ViewerSession(const ViewerOptions& options, std::FILE* progress, bool keepViews = false,
                  const std::function<void()>& afterLoading = {});
    ViewerSession(const ViewerSession&) = delete;
    ViewerSession& operator=(const ViewerSession&) = delete;

    // The result the options ask for, read from the files or computed; what it has to warn of
    // goes to warnings (the one-argument form writes it to standard error). Throws ViewerError
    // for a view that does not exist or does not fit the mesh.
    ResultChoice ChooseResult(const ViewerOptions& options, std::vector<std::string>& warnings);
    ResultChoice ChooseResult(const ViewerOptions& options);
    // Binds the result to the scene (analysis 0 when there is none) and applies an explicit
    // representation.
    void SelectResult(const ViewerOptions& options);
    // The scene's bounding box and value range, again; the range the colours span (widened by
    // the line segments the viewer draws, or fixed by --range) goes to the drawing context.
    void Refresh();
    // Takes the colour scale and the fixed range (--range) of the options: the map is made
    // again; Refresh applies the range.
    void SetColorScale(const ViewerOptions& options);
    // Why the colour scale asked for is not drawn as asked: a logarithmic scale over a range
    // that is not above 0, drawn linear; empty when it is drawn as asked.
    std::string ColorScaleProblem() const;
    // Whether a visible meshset shows the result, so that the legend has something to say.
    bool ShowsResult() const;
    ReportInput Report(bool gpu);

    // The filling animation on or off through the scene's animation option. The scene passes
    // the colour mapping on by itself only under the transparent model outline; otherwise the
    // session turns it on opaque, so that the unfilled part shows as the model outline.
    void SetFillingAnimation(bool on);
    // Why the filling animation cannot run (no result, no range); empty when it can.
    std::string AnimationUnavailableReason() const;
    // Puts a section tool (SectionTool.h) in use as the scene's active tool. Slicing and
    // iso-surfaces show the rest of the model as the model outline unless the options name a
    // representation; leaving them gives the options' representation back. Refreshes the range
    // and whether the result is shown.
    void UseSectionTool(int tool, const ViewerOptions& options);
    // Why the scene does not allow a section tool (SectionTool.h) for the current result,
    // whatever tool is in use; empty when it does.
    std::string ToolUnavailableReason(int tool);
    // Why the scene does not allow a clipping plane now; empty when it does.
    std::string ClippingUnavailableReason();
    // A clipping plane as the user writes it (--clip, the script's clip). False, and why in
    // problem, when the text is no plane or the scene does not allow clipping for the result.
    bool ClipPlane(const std::string& text, SectionPlane& plane, std::string& problem);
    // The --clip option's plane; a ViewerError(kExitUsage) naming the option when it is none.
    SectionPlane ClipOptionPlane(const std::string& text);

    // Moves the nodes as the options' --deform and --undeformed now say, from the nodes as they
    // were loaded (the window's session keeps them); no --deform puts them back. stepOnly: only
    // the step shown changed, and a scale chosen before stays. Throws ViewerError(kExitUsage)
    // for a view that cannot deform, before anything moved.
    void SetDeformation(const ViewerOptions& options, bool stepOnly = false);

    // The progress of the steps, timed (--timings).
    ProgressBar bar;
    SilentProgress silent;
    StepTimes steps;

    bool sample = false;
    std::unique_ptr<GmshSession> gmsh;  // null once released
    MeshModel model;
    ResultChoice result;
    std::unique_ptr<HostMeshDatabase> database;
    DrawContext context;
    std::unique_ptr<ViewerScene> scene;
    BoundingBox box;
    bool boxFound = false;
    ViewChoice view;         // --view, or the one the model's box calls for
    std::string innerWalls;  // whether volumes are drawn see-through, and why
    bool rangeFound = false;
    double rangeMin = 0.0, rangeMax = 0.0;
    std::string renderer;            // the OpenGL renderer of the last offscreen picture
    std::string deformation;         // how --deform moved the nodes; empty for the model as it is
    std::vector<double> undeformed;  // --undeformed: the coordinates before --deform
    std::vector<double> restNodes;   // the nodes as loaded, where the views are kept
    double deformScale = 1.0;        // the scale the nodes were last moved by

private:
    // A vector result: the meshsets write the component shown into the values (the scene's
    // SetVectorComponent hook) before the result is bound, so that the range is of those; the
    // arrows' settings go to the drawing context.
    void ChooseVectorComponent(const ViewerOptions& options);
    // An element result: every meshset draws each element in its own value (MeshsetDrawData).
    void BindElementValues();

    std::unique_ptr<FillingTime> computed;  // the computed filling time, once asked for
    ColorScale scale;                       // as the options ask for it
    bool rangeGiven = false;                // --range: the colours span it
    double givenMin = 0.0, givenMax = 0.0;
};

// Shows and hides item types as the options say (everything for the sample or --show-all).
void ApplyVisibility(const ViewerOptions& options, bool sample, ViewerScene& scene);

}  // namespace corvane_view

#endif
