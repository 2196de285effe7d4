/*
 * Builds one ImGui window per frame from the pinned probes and the plotted line, and leaves early
 * when there is neither. Charts are painted on the CPU into an image and uploaded to a texture
 * that outlives the frame. Sampling and drawing happen again on a mismatch with what the texture
 * was made for: the probes' series generation for the chart over the steps, a text key for the
 * line chart. Uploading needs the window's OpenGL context to be current.
 */
#include "window/ProbePanel.h"

#include "drawing/Chart.h"
#include "drawing/FontChoice.h"
#include "drawing/GlHeaders.h"
#include "run/PlotRun.h"
#include "window/Panels.h"

#include <imgui.h>

#include <cstdint>
#include <memory>

namespace corvane_view {
namespace {

constexpr int kChartWidth = 460, kChartHeight = 250;  // pixels of the chart's picture

// The chart's texture, drawn again when the series changed.
struct ChartTexture {
    // Zero until the first upload makes the texture; later uploads refill the same one.
    unsigned int name = 0;
    // The probes count generations from 0, so -1 matches none and the first chart is always drawn.
    int generation = -1;
    std::string key;  // what the line chart was sampled for
    std::unique_ptr<TextRenderer> text;
};

void UploadChart(ChartTexture& chart, const ChartContent& content, const std::string& fontPath) {
    // Made at the first upload and then kept, so the font is chosen once per chart.
    if (!chart.text) chart.text = std::make_unique<TextRenderer>(ChooseFontFile(fontPath));
    Image image(kChartWidth, kChartHeight);
    DrawChart(image, 0, 0, kChartWidth, kChartHeight, content, *chart.text);
    if (chart.name == 0) glGenTextures(1, &chart.name);
    glBindTexture(GL_TEXTURE_2D, chart.name);
    // The texture has no mipmaps, and OpenGL's default minifying filter would need them to sample
    // it at all.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

void ProbePanel(WindowState& state, const ViewArea& view) {
    PinnedProbes& probes = state.probes;
    const bool line = state.options.plotLineGiven && state.session.result.active;
    if (probes.Probes().empty() && !line) return;
    static ChartTexture stepsChart, lineChart;  // one window, one OpenGL context
    // Refers to the table kept inside the probes. Clearing them further down empties their list
    // but leaves the table alone, so series and steps stay good for the rest of this frame.
    const ProbeTable& series = probes.Series(state.session, state.options);
    // A result with a single row has no course over the steps to draw.
    const bool steps = !probes.Probes().empty() && series.rows.size() > 1;
    const float width = kChartWidth + 16.0f;
    // The height is worked out beforehand because the window is anchored by its lower edge. Two
    // probes with a steps chart and no line give 28 + 36 + 258 = 322 pixels.
    const float height = 28.0f + 18.0f * probes.Probes().size() +
                         (steps ? kChartHeight + 8.0f : 0.0f) + (line ? kChartHeight + 8.0f : 0.0f);
    // In the view's bottom right corner, clear of the panels and the legend's strip.
    ImGui::SetNextWindowPos(ImVec2(static_cast<float>(view.x + view.width) - width - 8.0f,
                                   static_cast<float>(view.y + view.height) - 8.0f - height));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::SetNextWindowBgAlpha(0.85f);
    ImGui::Begin("Probes", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoTitleBar);
    for (std::size_t i = 0; i < probes.Probes().size(); ++i) {
        ImGui::TextUnformatted(probes.Describe(i, state.session.result.title).c_str());
    }
    if (!probes.Probes().empty() && ImGui::SmallButton("clear the probes")) {
        probes.Clear();
        state.redraw = true;
    }
    if (steps) {
        if (stepsChart.generation != probes.SeriesGeneration()) {
            UploadChart(stepsChart, StepsChart(series), state.options.fontPath);
            stepsChart.generation = probes.SeriesGeneration();
        }
        // ImGui takes the texture as an opaque ID; going through intptr_t widens the OpenGL name
        // to the size of a pointer first.
        ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(stepsChart.name)),
                     ImVec2(kChartWidth, kChartHeight));
    }
    if (line) {
        // Sampled again when the result, its step or the line changed.
        const ResultChoice& result = state.session.result;
        // Unlike the key of the probes' series, this one holds the step, since the line is sampled
        // in the step shown.
        std::string key = result.title + "|" + std::to_string(result.viewIndex) + "|" +
                          std::to_string(result.stepIndex);
        for (double c : state.options.plotFrom) key += "|" + std::to_string(c);
        for (double c : state.options.plotTo) key += "|" + std::to_string(c);
        if (lineChart.key != key) {
            const LineTable samples = SampleLine(state.session, state.options.plotFrom,
                                                 state.options.plotTo, kLineSamples);
            UploadChart(lineChart, LineChart(samples), state.options.fontPath);
            lineChart.key = key;
        }
        ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(lineChart.name)),
                     ImVec2(kChartWidth, kChartHeight));
    }
    ImGui::End();
}

}  // namespace corvane_view
