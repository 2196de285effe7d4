#include "run/Viewer.h"

#include "base/SectionTool.h"
#include "base/SettingNames.h"
#include "base/ViewerError.h"
#include "drawing/FontChoice.h"
#include "drawing/Legend.h"
#include "drawing/MeshsetPainter.h"
#include "drawing/TextRenderer.h"
#include "host/ItemTypeNames.h"
#include "output/FrameRenderer.h"
#include "output/GifWriter.h"
#include "output/PngFile.h"
#include "output/ProgressBar.h"
#include "output/SceneReport.h"
#include "run/SectionChoice.h"
#include "run/ViewerSession.h"
#include "scene/SceneSection.h"
#include "scene/ViewerScene.h"

#include <cstdio>
#include <iostream>
#include <memory>

namespace corvane_view {
namespace {

constexpr int kFrameDelayCentiseconds = 12;  // about eight frames a second

// The caption: what is shown first, how it is drawn after, so that a narrow picture keeps the
// model and the result.
std::vector<std::string> Caption(const ViewerOptions& options, const MeshModel& model,
                                 const ResultChoice& result, bool shown) {
    std::vector<std::string> parts = {model.sourceName};
    if (shown) parts.push_back(result.title + (result.step.empty() ? "" : ", " + result.step));
    if (!options.slices.empty()) parts.push_back("slices");
    if (!options.isoValues.empty() || options.isoCount > 0) parts.push_back("iso-surfaces");
    if (!options.deform.empty()) parts.push_back("deformed");
    parts.push_back(options.representationGiven ? RepresentationName(options.representation)
                                                : "default representation");
    parts.push_back(options.view + " view");
    parts.push_back(options.gpu ? "GPU path" : "immediate-mode path");
    return parts;
}

// What one picture of the session shows beside the model: the legend and the caption.
struct PictureText {
    bool legend = false;
    LegendContent content;
    LegendLayout layout;
    TextRenderer* text = nullptr;  // null: no legend and no caption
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
    settings.view = FindViewPreset(options.view);
    settings.adjustment = options.camera;
    settings.focusItemType = options.focusCode;
    if (options.focusCode >= 0 &&
        session.scene->VisibleSurfacePoints(*session.database, options.focusCode).empty()) {
        settings.focusItemType = -1;
    }
    settings.background = options.background;
    settings.reservedRight = picture.layout.width;
    settings.section = section;
    RenderedFrame frame = RenderScene(*session.scene, session.context, session.box, settings);
    if (picture.text != nullptr) {
        const Rgb textColor = TextColorFor(options.background);
        if (picture.legend) {
            DrawLegend(frame.image, session.context.colorMap, picture.content, picture.layout,
                       *picture.text, textColor);
        }
        std::vector<std::string> parts =
            Caption(options, session.model, session.result, session.context.resultShown);
        if (!captionTail.empty()) parts.push_back(captionTail);
        DrawCaption(frame.image, parts, picture.layout.width, *picture.text, textColor);
    }
    session.renderer = frame.renderer;
    return frame.image;
}

// The section tool the options ask for (--clip, --slice, --iso, --iso-count), in use as the
// scene's active tool, its geometry built. Throws ViewerError(kExitUsage) naming the option when
// its value is bad or the scene does not allow the tool for the result.
SceneSection OptionSection(ViewerSession& session, const ViewerOptions& options) {
    SceneSection section;
    const auto refuse = [](const std::string& option, const std::string& problem) {
        throw ViewerError(kExitUsage, option + ": " + problem);
    };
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
    BuildSceneSection(*session.scene, session.context, section);
    return section;
}

// The file of frame i of a numbered PNG series: "fill.png" gives fill-000.png, fill-001.png ...
std::string FramePath(const std::string& path, int frame) {
    char number[16];
    std::snprintf(number, sizeof(number), "-%03d", frame);
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path + number + ".png";
    }
    return path.substr(0, dot) + number + path.substr(dot);
}

bool IsGif(const std::string& path) {
    return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".gif") == 0 ||
                                path.compare(path.size() - 4, 4, ".GIF") == 0);
}

// Writes the filling animation: the melt front from the range's minimum to its maximum.
void WriteAnimation(ViewerSession& session, const ViewerOptions& options,
                    const SceneSection* section, const PictureText& picture,
                    std::FILE* progressStream, std::ostream& out) {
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
        const double time =
            session.rangeMin + (session.rangeMax - session.rangeMin) * double(i) / (frames - 1);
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
    if (writer) writer->Close();
    progress.End();
    session.SetFillingAnimation(false);
    if (!options.quiet) {
        out << "Wrote " << (gif ? options.animatePath : FramePath(options.animatePath, 0) + " ...")
            << " (" << frames << " frames, " << options.width << " x " << options.height << ")\n";
    }
}

}  // namespace

void RunViewer(const ViewerOptions& options, std::ostream& out, std::FILE* progressStream) {
    ViewerSession session(options, progressStream);
    StepTimes& progress = session.steps;
    // The tool is in use before the report, so that its support flags are the scene's filtered
    // ones.
    const SceneSection section = OptionSection(session, options);
    if (!options.quiet && options.report) WriteSceneReport(out, session.Report(options.gpu));

    const ResultChoice& result = session.result;
    const DrawContext& context = session.context;
    if (options.representationGiven && !IsResultRepresentation(options.representation)) {
        // A representation that draws no result: only a result asked for is left undone.
        if (!options.resultOptions.empty()) {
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
    if (picture.legend) {
        picture.layout = LayoutLegend(options.width, options.height, picture.content, text);
    }
    picture.text = options.legend ? &text : nullptr;

    if (!options.animatePath.empty()) {
        WriteAnimation(session, options, &section, picture, progressStream, out);
        return;
    }
    progress.Begin("Rendering");
    const Image image = RenderPicture(session, options, &section, picture, "");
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
