#include "run/Viewer.h"

#include "cli/ViewerError.h"
#include "drawing/FontChoice.h"
#include "drawing/FrameRenderer.h"
#include "drawing/Legend.h"
#include "drawing/SceneSection.h"
#include "drawing/TextRenderer.h"
#include "host/ViewerScene.h"
#include "output/GifWriter.h"
#include "output/PngFile.h"
#include "output/ProgressBar.h"
#include "output/SceneReport.h"
#include "run/ViewerSession.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

namespace corvane_view {
namespace {

constexpr unsigned char kTextColor[3] = {24, 28, 36};
constexpr int kFrameDelayCentiseconds = 12;  // about eight frames a second

std::string Caption(const ViewerOptions& options, const MeshModel& model) {
    std::string caption = model.sourceName + "  |  ";
    caption += options.representationGiven ? RepresentationName(options.representation)
                                           : "default representation";
    caption += "  |  ";
    caption += options.gpu ? "GPU path" : "immediate-mode path";
    caption += "  |  " + options.view + " view";
    return caption;
}
// Renders one picture of the session with its legend and caption.
Image RenderPicture(ViewerSession& session, const ViewerOptions& options,
                    const SceneSection* section, const std::string& captionTail,
                    TextRenderer* text) {
    const bool legend = options.legend && session.ShowsResult();
    RenderSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.supersample = options.supersample;
    settings.gpu = options.gpu;
    settings.view = FindViewPreset(options.view);
    settings.background = options.background;
    settings.reservedRight = legend ? LegendWidth(options.width, options.height) : 0;
    settings.section = section;
    RenderedFrame frame = RenderScene(*session.scene, session.context, session.box, settings);
    if (text != nullptr) {
        const ResultChoice& result = session.result;
        if (legend) {
            LegendContent content;
            content.title = result.title;
            content.subtitle = "analysis " + std::to_string(result.analysisCode) + ", result " +
                               std::to_string(result.resultCode);
            content.min = session.rangeMin;
            content.max = session.rangeMax;
            DrawLegend(frame.image, session.context.colorMap, content, *text, kTextColor);
        }
        DrawCaption(frame.image, Caption(options, session.model) + captionTail, *text, kTextColor);
    }
    session.renderer = frame.renderer;
    return frame.image;
}

// The section the --clip option asks for, its caps cut.
SceneSection ClipSection(ViewerSession& session, const std::string& text) {
    SceneSection section;
    section.plane = session.ClipOptionPlane(text);
    section.active = true;
    session.scene->SetActiveTool(1);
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
                    const SceneSection* section, TextRenderer* text, std::FILE* progressStream,
                    std::ostream& out) {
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
            RenderPicture(session, options, section, "  |  t = " + FormatValue(time), text);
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
    if (!options.quiet && options.report) WriteSceneReport(out, session.Report(options.gpu));

    SceneSection section;
    if (!options.clip.empty()) section = ClipSection(session, options.clip);

    std::unique_ptr<TextRenderer> text;
    if (options.legend) {
        text = std::make_unique<TextRenderer>(ChooseFontFile(options.fontPath));
        if (!text->Ready()) {
            std::cerr << "corvane-view: warning: " << text->Problem()
                      << (options.fontPath.empty() ? " (install fonts-dejavu-core, or give --font)"
                                                   : "")
                      << "; the picture has no text\n";
        }
    }
    if (!options.animatePath.empty()) {
        WriteAnimation(session, options, &section, text.get(), progressStream, out);
        return;
    }
    const Image image = RenderPicture(session, options, &section, "", text.get());
    WritePng(image, options.outputPath);
    if (!options.quiet) {
        out << "Wrote " << options.outputPath << " (" << image.width << " x " << image.height
            << ", " << (options.gpu ? "GPU" : "immediate-mode") << " path, renderer "
            << session.renderer << ")\n";
    }
}

}  // namespace corvane_view
