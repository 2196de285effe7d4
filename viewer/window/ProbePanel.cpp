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
    unsigned int name = 0;
    int generation = -1;
    std::unique_ptr<TextRenderer> text;
};

void UploadChart(ChartTexture& chart, const ProbeTable& series, const std::string& fontPath) {
    if (!chart.text) chart.text = std::make_unique<TextRenderer>(ChooseFontFile(fontPath));
    Image image(kChartWidth, kChartHeight);
    ChartContent content = StepsChart(series);
    DrawChart(image, 0, 0, kChartWidth, kChartHeight, content, *chart.text);
    if (chart.name == 0) glGenTextures(1, &chart.name);
    glBindTexture(GL_TEXTURE_2D, chart.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

void ProbePanel(WindowState& state, int windowWidth, int windowHeight) {
    PinnedProbes& probes = state.probes;
    if (probes.Probes().empty()) return;
    static ChartTexture chart;  // one window, one OpenGL context
    const ProbeTable& series = probes.Series(state.session, state.options);
    const bool steps = series.rows.size() > 1;
    const float width = kChartWidth + 16.0f;
    const float height =
        28.0f + 18.0f * probes.Probes().size() + (steps ? kChartHeight + 8.0f : 0.0f);
    ImGui::SetNextWindowPos(
        ImVec2(windowWidth - kLegendStripWidth - width, windowHeight - 32.0f - height));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::SetNextWindowBgAlpha(0.85f);
    ImGui::Begin("Probes", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoTitleBar);
    for (std::size_t i = 0; i < probes.Probes().size(); ++i) {
        ImGui::TextUnformatted(probes.Describe(i, state.session.result.title).c_str());
    }
    if (ImGui::SmallButton("clear the probes")) {
        probes.Clear();
        state.redraw = true;
    }
    if (steps && !probes.Probes().empty()) {
        if (chart.generation != probes.SeriesGeneration()) {
            UploadChart(chart, series, state.options.fontPath);
            chart.generation = probes.SeriesGeneration();
        }
        ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(chart.name)),
                     ImVec2(kChartWidth, kChartHeight));
    }
    ImGui::End();
}

}  // namespace corvane_view
