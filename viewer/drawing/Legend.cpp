#include "drawing/Legend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvane_view {
namespace {

constexpr int kTickCount = 5;  // labelled positions from minimum to maximum

int FontHeight(int imageHeight) { return std::max(10, imageHeight / 42); }

}  // namespace

std::string FormatValue(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.5g", std::fabs(value) < 1e-300 ? 0.0 : value);
    return text;
}

int LegendWidth(int imageWidth, int imageHeight) {
    return std::min(imageWidth / 3, std::max(110, FontHeight(imageHeight) * 9));
}

void DrawLegend(Image& image, const ColorMap& map, const LegendContent& content, TextRenderer& text,
                const unsigned char textColor[3]) {
    const int font = FontHeight(image.height);
    const int strip = LegendWidth(image.width, image.height);
    const int left = image.width - strip + font;
    const int barWidth = std::max(8, font * 3 / 2);
    const int top = font * 5;
    const int barHeight = std::max(map.Bands(), image.height * 6 / 10);
    const unsigned char frame[3] = {40, 40, 40};

    text.Draw(image, content.title, left, top - font * 3, font, textColor);
    text.Draw(image, content.subtitle, left, top - font * 3 / 2, font * 4 / 5, textColor);
    for (int b = 0; b < map.Bands(); ++b) {
        // Band 0 (the minimum) at the bottom.
        const int y0 = top + barHeight - (b + 1) * barHeight / map.Bands();
        const int y1 = top + barHeight - b * barHeight / map.Bands();
        image.Fill(left, y0, barWidth, y1 - y0, map.Band(b).data());
    }
    image.Fill(left - 1, top - 1, barWidth + 2, 1, frame);
    image.Fill(left - 1, top + barHeight, barWidth + 2, 1, frame);
    image.Fill(left - 1, top - 1, 1, barHeight + 2, frame);
    image.Fill(left + barWidth, top - 1, 1, barHeight + 2, frame);

    for (int k = 0; k < kTickCount; ++k) {
        const double t = double(k) / (kTickCount - 1);
        const double value = content.min + t * (content.max - content.min);
        const int y = top + barHeight - static_cast<int>(std::lround(t * barHeight));
        image.Fill(left + barWidth, y, font / 3, 1, frame);
        std::string label = FormatValue(value);
        if (k == 0) label = "min " + label;
        if (k == kTickCount - 1) label = "max " + label;
        text.Draw(image, label, left + barWidth + font / 2, y + font * 2 / 5, font * 4 / 5,
                  textColor);
    }
}

void DrawCaption(Image& image, const std::string& caption, TextRenderer& text,
                 const unsigned char textColor[3]) {
    const int font = std::max(9, FontHeight(image.height) * 4 / 5);
    text.Draw(image, caption, font, image.height - font * 2 / 3, font, textColor);
}

}  // namespace corvane_view
