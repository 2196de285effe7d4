/*
 * Carries out one run: builds a session, prints the report, writes the probe and plot files, and
 * then renders either one picture or an animation. RunViewer fixes this order. The session holds
 * the state the helpers share, so the section tool and the animation time set by one helper are in
 * place when RenderPicture draws. RenderPicture makes the image for both outcomes, and a
 * PictureText, filled once, gives every frame its legend or key and its marks. Refused section and
 * animation options end the run with a ViewerError, while requests that merely have no effect get
 * a warning.
 */
#include "run/Viewer.h"

#include "base/SectionTool.h"
#include "base/SettingNames.h"
#include "base/ViewerError.h"
#include "drawing/ColorKey.h"
#include "drawing/FontChoice.h"
#include "drawing/Legend.h"
#include "drawing/MeshsetPainter.h"
#include "drawing/PointGlyphs.h"
#include "drawing/PointKey.h"
#include "drawing/PointMark.h"
#include "drawing/TextRenderer.h"
#include "host/ItemTypeNames.h"
#include "output/EglDisplay.h"
#include "output/FrameRenderer.h"
#include "output/GifWriter.h"
#include "output/PngFile.h"
#include "output/ProgressBar.h"
#include "output/SceneReport.h"
#include "run/PlotRun.h"
#include "run/ProbeRun.h"
#include "run/SectionChoice.h"
#include "run/ViewerSession.h"
#include "scene/SceneColorKey.h"
#include "scene/SceneSection.h"
#include "scene/ShownExtremes.h"
#include "scene/ViewerScene.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

namespace corvane_view {
namespace {

constexpr int kFrameDelayCentiseconds = 12;  // about eight frames a second

// Waits for a thread when the scope ends, however it ends.
class JoinOnExit {
public:
    explicit JoinOnExit(std::thread& thread) : m_thread(thread) {}
    ~JoinOnExit() {
        // The test lets a scope end before the thread was ever started, where join would throw.
        // Without the join, the destructor of a std::thread still attached to its thread would end
        // the program.
        if (m_thread.joinable()) m_thread.join();
    }
    JoinOnExit(const JoinOnExit&) = delete;
    JoinOnExit& operator=(const JoinOnExit&) = delete;

private:
    std::thread& m_thread;
};

// The caption: what is shown first, how it is drawn after, so that a narrow picture keeps the
// model and the result.
std::vector<std::string> Caption(const ViewerOptions& options, const MeshModel& model,
                                 const ResultChoice& result, bool shown, const std::string& view) {
    std::vector<std::string> parts = {model.sourceName};
    if (shown) parts.push_back(result.title + (result.step.empty() ? "" : ", " + result.step));
    if (!options.slices.empty()) parts.push_back("slices");
    if (!options.isoValues.empty() || options.isoCount > 0) parts.push_back("iso-surfaces");
    if (!options.deform.empty()) parts.push_back("deformed");
    parts.push_back(options.representationGiven ? RepresentationName(options.representation)
                                                : "default representation");
    parts.push_back(view + " view");
    parts.push_back(options.gpu ? "GPU path" : "immediate-mode path");
    return parts;
}

// The item types whose points the picture marks, each once, in the scene's order, with the
// marker fill the painter gives them.
std::vector<PointKeyRow> PointKeyRows(const ViewerSession& session) {
    std::vector<PointKeyRow> rows;
    for (const ViewerScene::Entry& entry : session.scene->Entries()) {
        if (!entry.meshset->GetVisibility() || entry.record->points.empty()) continue;
        const int code = entry.record->itemTypeCode;
        if (std::any_of(rows.begin(), rows.end(),
                        [code](const PointKeyRow& row) { return row.itemTypeCode == code; })) {
            continue;
        }
        // The first visible meshset of an item type supplies the colour of its row; later ones are
        // skipped above, even if their model colour differs.
        PointKeyRow row;
        row.itemTypeCode = code;
        unsigned char model[3];
        entry.meshset->GetModelColor(model[0], model[1], model[2]);
        row.fill =
            session.context.resultShown ? kGlyphFillOverResult : Rgb{model[0], model[1], model[2]};
        rows.push_back(row);
    }
    return rows;
}

// What one picture of the session shows beside the model: the legend and the caption.
struct PictureText {
    bool legend = false;
    LegendContent content;
    // Filled only when legend is true; otherwise the width kept free in the picture comes from
    // keyLayout.
    LegendLayout layout;
    // Without a legend, the key of the model colours when several meshsets are shown.
    std::vector<ColorKeyEntry> key;
    ColorKeyLayout keyLayout;
    TextRenderer* text = nullptr;  // null: no legend and no caption
    // Points marked on the picture with their labels (--locate-extremes).
    std::vector<std::pair<std::array<double, 3>, std::string>> marks;
    // Kept apart from text because the marks are labelled even when the legend and the caption are
    // off.
    TextRenderer* markText = nullptr;
};

// Renders one picture of the session with its legend and caption; captionTail follows the
// caption's parts (the animation's time).
Image RenderPicture(ViewerSession& session, const ViewerOptions& options,
                    const SceneSection* section, const PictureText& picture,
                    const std::string& captionTail) {
    RenderSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.supersample = options.supersample;
    settings.gpu = options.gpu;
    settings.view = FindViewPreset(session.view.name);
    settings.adjustment = options.camera;
    settings.focusItemType = options.focusCode;
    // An item type with nothing drawn falls back to -1, which frames the whole model. This happens
    // silently because the function runs for every frame; RunViewer gives the warning once.
    if (options.focusCode >= 0 &&
        session.scene->VisibleSurfacePoints(*session.database, options.focusCode).empty()) {
        settings.focusItemType = -1;
    }
    settings.background = options.background;
    // The strip at the right belongs to the legend or the key. The scene and, further down, the
    // caption are given the same width so that both keep clear of it.
    settings.reservedRight = picture.legend ? picture.layout.width : picture.keyLayout.width;
    settings.section = section;
    RenderedFrame frame = RenderScene(*session.scene, session.context, session.box, settings);
    // Marks can only be placed after rendering, because the finished frame is what projects a
    // model point to the picture. A point that cannot be projected gets no mark.
    for (const auto& mark : picture.marks) {
        double x = 0.0, y = 0.0;
        if (picture.markText != nullptr && ProjectToPicture(frame, mark.first.data(), x, y)) {
            DrawPointMark(frame.image, x, y, mark.second, *picture.markText);
        }
    }
    if (picture.text != nullptr) {
        const Rgb textColor = TextColorFor(options.background);
        // Text wanted but no legend means that no result colours are shown, so the key of the
        // model colours takes the legend's place.
        if (picture.legend) {
            DrawLegend(frame.image, session.context.colorMap, picture.content, picture.layout,
                       *picture.text, textColor);
        } else {
            DrawColorKey(frame.image, picture.key, picture.keyLayout, *picture.text, textColor);
        }
        std::vector<std::string> parts = Caption(options, session.model, session.result,
                                                 session.context.resultShown, session.view.name);
        if (!captionTail.empty()) parts.push_back(captionTail);
        DrawCaption(frame.image, parts, settings.reservedRight, *picture.text, textColor);
        DrawPointKey(frame.image, PointKeyRows(session), *picture.text, textColor);
    }
    // Kept in the session because only the image is returned, and RunViewer names the renderer in
    // its closing line.
    session.renderer = frame.renderer;
    return frame.image;
}

// The section tool the options ask for (--clip, --slice, --iso, --iso-count), in use as the
// scene's active tool, its geometry built. Throws ViewerError(kExitUsage) naming the option when
// its value is bad or the scene does not allow the tool for the result.
SceneSection OptionSection(ViewerSession& session, const ViewerOptions& options) {
    SceneSection section;
    // Leaves by an exception in every case, so the code after a call is reached only when the
    // option was accepted.
    const auto refuse = [](const std::string& option, const std::string& problem) {
        throw ViewerError(kExitUsage, option + ": " + problem);
    };
    // One tool at most is used: clipping goes before slices, and slices before iso-surfaces, so a
    // later option is not looked at when an earlier one is given. Each value is worked out before
    // UseSectionTool, so a refused one never makes its tool active.
    if (!options.clip.empty()) {
        section.plane = session.ClipOptionPlane(options.clip);
        section.active = true;
        session.UseSectionTool(kToolClipping, options);
    } else if (!options.slices.empty()) {
        std::string problem;
        if (!ChooseSlicePlanes(session, options.slices, section.slices, problem)) {
            refuse("--slice", problem);
        }
        session.UseSectionTool(kToolSlicing, options);
    } else if (!options.isoValues.empty() || options.isoCount > 0) {
        const std::string option = options.isoCount > 0 ? "--iso-count" : "--iso";
        std::string problem;
        std::vector<std::string> warnings;
        if (!ChooseIsoValues(session, options.isoValues, options.isoCount, section.isoValues,
                             warnings, problem)) {
            refuse(option, problem);
        }
        for (const std::string& warning : warnings) Warn(option + ": " + warning);
        session.UseSectionTool(kToolIsoSurface, options);
    }
    // Runs in every case, also when no section option is given, and comes last because it builds
    // from the plane, slices or iso values filled in above.
    BuildSceneSection(*session.scene, session.context, section);
    return section;
}

// The file of frame i of a numbered PNG series: "fill.png" gives fill-000.png, fill-001.png ...
std::string FramePath(const std::string& path, int frame) {
    char number[16];
    // Three digits are the minimum, not the limit: frame 7 gives "-007" and frame 1000 gives
    // "-1000".
    std::snprintf(number, sizeof(number), "-%03d", frame);
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory, not to an extension: "run.1/fill"
    // becomes "run.1/fill-000.png", while "run.1/fill.png" is split at its last dot and gives the
    // same name.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path + number + ".png";
    }
    return path.substr(0, dot) + number + path.substr(dot);
}

bool IsGif(const std::string& path) {
    // The length is tested first because size() - 4 would wrap round to a huge position for a
    // shorter path.
    return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".gif") == 0 ||
                                path.compare(path.size() - 4, 4, ".GIF") == 0);
}

// Writes the filling animation: the melt front from the range's minimum to its maximum.
void WriteAnimation(ViewerSession& session, const ViewerOptions& options,
                    const SceneSection* section, const PictureText& picture,
                    std::FILE* progressStream, std::ostream& out) {
    // Asked before the session is switched over or the GIF writer is created, so a refusal leaves
    // no animation file begun.
    const std::string reason = session.AnimationUnavailableReason();
    if (!reason.empty()) throw ViewerError(kExitUsage, "--animate: " + reason);
    session.SetFillingAnimation(true);
    const bool gif = IsGif(options.animatePath);
    std::unique_ptr<GifWriter> writer;
    if (gif) {
        writer = std::make_unique<GifWriter>(options.animatePath, options.width, options.height,
                                             kFrameDelayCentiseconds);
    }
    ProgressBar bar(progressStream);
    SilentProgress silent;
    ProgressSink& progress = progressStream != nullptr ? static_cast<ProgressSink&>(bar) : silent;
    progress.Begin("Writing the animation");
    const int frames = options.animateFrames;
    for (int i = 0; i < frames; ++i) {
        // The first frame falls on the minimum and the last on the maximum: a range of 0 .. 2 in 5
        // frames gives the times 0, 0.5, 1, 1.5 and 2. Dividing by frames - 1 needs at least two
        // frames.
        const double time =
            session.context.rangeMin +
            (session.context.rangeMax - session.context.rangeMin) * double(i) / (frames - 1);
        // The drawing takes its time from the context; the text passed to RenderPicture only
        // prints the same number in the caption.
        session.context.animationTime = time;
        const Image image =
            RenderPicture(session, options, section, picture, "t = " + FormatValue(time));
        if (gif) {
            writer->Add(image);
        } else {
            WritePng(image, FramePath(options.animatePath, i));
        }
        progress.Update(double(i + 1) / frames);
    }
    // Closed before the progress ends, so that finishing the file still counts as part of writing
    // the animation.
    if (writer) writer->Close();
    progress.End();
    session.SetFillingAnimation(false);
    if (!options.quiet) {
        out << "Wrote " << (gif ? options.animatePath : FramePath(options.animatePath, 0) + " ...")
            << " (" << frames << " frames, " << options.width << " x " << options.height << ")\n";
    }
}

// The shown minimum and maximum (--locate-extremes): named in the report, marked on the picture.
using PointMarks = std::vector<std::pair<std::array<double, 3>, std::string>>;

PointMarks LocateExtremes(ViewerSession& session, const ViewerOptions& options, std::ostream& out) {
    PointMarks marks;
    if (!options.locateExtremes) return marks;
    if (!session.context.resultShown) {
        Warn("--locate-extremes: no visible meshset shows a result");
        return marks;
    }
    const ShownExtremes extremes =
        FindShownExtremes(*session.scene, session.context, session.result.values);
    // Governs the printed lines only: a quiet run, or one without the report, still gets its marks
    // on the picture.
    const bool report = !options.quiet && options.report;
    if (report) out << "\n";
    for (const ShownExtreme* extreme : {&extremes.min, &extremes.max}) {
        if (!extreme->found) continue;
        // The address tells which of the two extremes the loop has in hand.
        const bool isMin = extreme == &extremes.min;
        // Node numbers start at 1, so node 1 reads nodeTags[0]; a node beyond the tags is shown by
        // its own number.
        const std::size_t tag = extreme->node <= session.model.nodeTags.size()
                                    ? session.model.nodeTags[extreme->node - 1]
                                    : extreme->node;
        const char* type = ItemTypeNameOfCode(extreme->meshset->itemTypeCode);
        if (report) {
            out << (isMin ? "Shown minimum " : "Shown maximum ") << FormatValue(extreme->value)
                << " at node " << tag << " (" << FormatValue(extreme->point[0]) << ", "
                << FormatValue(extreme->point[1]) << ", " << FormatValue(extreme->point[2]) << "), "
                << (type != nullptr ? type : "item type") << ' ' << extreme->meshset->childId
                << "\n";
        }
        marks.push_back({{extreme->point[0], extreme->point[1], extreme->point[2]},
                         std::string(isMin ? "min " : "max ") + FormatValue(extreme->value)});
    }
    return marks;
}

// The probes and sensor nodes at every step: in the report, and in the CSV file asked for.
ProbeTable WriteProbes(ViewerSession& session, const ViewerOptions& options, std::ostream& out) {
    // Sensor nodes are sampled without being asked for, so a run that names no probe, CSV or plot
    // file gets no warning when there is no result to read.
    const bool asked = !options.probes.empty() || !options.probeCsvPath.empty() ||
                       !options.plotPath.empty() || !options.plotCsvPath.empty();
    if (!session.result.active) {
        if (asked) Warn("--probe, --probe-csv and --plot read a result, and none is shown");
        return {};
    }
    // Sampled even when nothing is printed or written here, because RunViewer passes the returned
    // table on to the plots.
    const ProbeTable table = SampleProbes(session, options);
    if (!options.quiet && options.report) WriteProbeReport(out, table);
    if (options.probeCsvPath.empty()) return table;
    if (table.columns.empty()) {
        Warn("--probe-csv: the model has no sensor node and no --probe is given; nothing written");
        return table;
    }
    WriteProbeCsv(options.probeCsvPath, table);
    if (!options.quiet) {
        out << "Wrote " << options.probeCsvPath << " (" << table.rows.size() << " step(s), "
            << table.columns.size() << " probe(s))\n";
    }
    return table;
}

}  // namespace

void RunViewer(const ViewerOptions& options, std::ostream& out, std::FILE* progressStream) {
    // Loading the OpenGL driver for the picture takes a few hundredths of a second: it is done
    // on a thread of its own while the database and the scene are built. A failure is left to
    // the picture to report.
    std::thread display;
    // Locals are destroyed in reverse order: the session goes first, then this guard joins, and
    // only then does the thread object go. The same holds when the session's constructor throws.
    const JoinOnExit joinDisplay(display);
    ViewerSession session(options, progressStream, false, [&display] {
        // The guard refers to the variable, so it also waits for a thread put there later. The
        // callback may run once at most, since assigning to a std::thread that is still joinable
        // ends the program.
        display = std::thread([] {
            try {
                OffscreenDisplay();
            } catch (const ViewerError&) {
            }
        });
    });
    StepTimes& progress = session.steps;
    // The tool is in use before the report, so that its support flags are the scene's filtered
    // ones.
    const SceneSection section = OptionSection(session, options);
    if (!options.quiet && options.report) WriteSceneReport(out, session.Report(options.gpu));
    const PointMarks marks = LocateExtremes(session, options, out);
    const ProbeTable probes = WriteProbes(session, options, out);
    // Without a result WriteProbes has already warned about the plot options, so they are passed
    // over silently here.
    if (session.result.active) WritePlots(session, options, probes, out);

    const ResultChoice& result = session.result;
    const DrawContext& context = session.context;
    // Two causes of missing result colours are kept apart: either the representation draws none,
    // or no visible meshset shows the result. The advice in the second message would be of no help
    // in the first case.
    if (options.representationGiven && !IsResultRepresentation(options.representation)) {
        // A representation that draws no result: only a result asked for is left undone.
        if (!options.resultOptions.empty() && options.resultSource != ResultSource::None) {
            Warn(options.resultOptions.front() + " shows a result, but the " +
                 RepresentationName(options.representation) + " representation draws none");
        }
    } else if (result.active && !context.resultShown) {
        Warn("no visible meshset shows analysis " + std::to_string(result.analysisCode) +
             ", result " + std::to_string(result.resultCode) + " under the " +
             SolverName(session.database->Settings().solverKind) +
             " solver: the picture has no result colours (see --analysis, --result-code, "
             "--solver, --show)");
    }
    if (options.focusCode >= 0 &&
        session.scene->VisibleSurfacePoints(*session.database, options.focusCode).empty()) {
        Warn(std::string("--focus ") + ItemTypeNameOfCode(options.focusCode) +
             ": no visible meshset of that item type has anything drawn; the whole model is "
             "framed");
    }

    TextRenderer text(ChooseFontFile(options.fontPath));
    if (options.legend && !text.Ready()) {
        Warn(text.Problem() +
             (options.fontPath.empty() ? " (install fonts-dejavu-core, or give --font)" : "") +
             "; the picture has no text");
    }
    PictureText picture;
    picture.legend = options.legend && context.resultShown;
    picture.content.title = result.title;
    picture.content.subtitle = result.step;
    picture.content.min = context.rangeMin;
    picture.content.max = context.rangeMax;
    picture.content.outOfRangeMarks = options.rangeGiven;
    if (picture.legend) {
        // Laid out once for all frames, and only after the title and the range are filled in,
        // because the layout is worked out from them.
        picture.layout =
            LayoutLegend(options.width, options.height, context.colorMap, picture.content, text);
    } else if (options.legend && !session.context.resultShown) {
        picture.key = SceneColorKey(*session.scene);
        picture.keyLayout = LayoutColorKey(options.width, options.height, picture.key, text);
    }
    // The picture only points at the text renderer, which therefore has to live as long as the
    // picture does. Null here also drops the colour key and the point key.
    picture.text = options.legend ? &text : nullptr;
    picture.markText = &text;
    picture.marks = marks;

    if (!options.animatePath.empty()) {
        // An animation replaces the single picture, so outputPath is not written in this case.
        WriteAnimation(session, options, &section, picture, progressStream, out);
        return;
    }
    progress.Begin("Rendering");
    const Image image = RenderPicture(session, options, &section, picture, "");
    // Begin closes the timing of the step before it, so rendering needs no End of its own; the End
    // below closes this last step.
    progress.Begin("Writing picture");
    WritePng(image, options.outputPath);
    progress.End();
    if (options.timings) progress.Write(out);
    if (!options.quiet) {
        out << "Wrote " << options.outputPath << " (" << image.width << " x " << image.height
            << ", " << (options.gpu ? "GPU" : "immediate-mode") << " path, renderer "
            << session.renderer << ")\n";
    }
}

}  // namespace corvane_view
