/*
 * Lays out and draws the legend and the caption straight into the finished image. LayoutLegend
 * measures the texts at falling font sizes through NeededWidth and returns the strip; DrawLegend
 * then rebuilds the same column and ticks from that font. Both rely on ColumnFor, MaxTicks,
 * NiceTicks and FormatTick, so a change to the drawing must keep the measuring in step, and both
 * must be given the same image height and content. DrawCaption works alone, but needs the strip's
 * width to stay clear of it.
 */
#include "drawing/Legend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvane_view {
namespace {

constexpr int kMinFont = 7;  // pixels; smaller text is not legible

int PreferredFont(int imageHeight) { return std::max(10, imageHeight / 42); }
// At font 22 labels are 17 pixels; at the smallest font, 7, the 4/5 would give 5 and is raised to
// 6.
int LabelFont(int font) { return std::max(kMinFont - 1, font * 4 / 5); }

// The vertical layout of the legend for a font: title, subtitle, then the bar.
struct Column {
    int titleBaseline, subtitleBaseline, barTop, barHeight, barWidth;
};

Column ColumnFor(int imageHeight, int font, bool subtitle) {
    // For a height of 960, font 22 and a subtitle: baselines at 44 and 77, the bar from 99, 795
    // high and 33 wide.
    Column c;
    c.titleBaseline = font * 2;
    c.subtitleBaseline = c.titleBaseline + font * 3 / 2;
    c.barTop = (subtitle ? c.subtitleBaseline : c.titleBaseline) + font;
    // Down to above the caption line at the bottom.
    c.barHeight = std::max(font * 2, imageHeight - c.barTop - font * 3);
    c.barWidth = std::max(6, font * 3 / 2);
    return c;
}

double TickStep(const std::vector<double>& ticks) {
    return ticks.size() > 1 ? ticks[1] - ticks[0] : 0.0;
}

int MaxTicks(const Column& column, int font) {
    return std::clamp(column.barHeight / (LabelFont(font) * 2), 2, 11);
}

// The width the legend needs at a font.
int NeededWidth(int imageHeight, const LegendContent& content, int font, TextRenderer& text) {
    const Column column = ColumnFor(imageHeight, font, !content.subtitle.empty());
    const std::vector<double> ticks = NiceTicks(content.min, content.max, MaxTicks(column, font));
    int labels = 0;
    for (double tick : ticks) {
        labels = std::max(labels, text.Measure(FormatTick(tick, TickStep(ticks)), LabelFont(font)));
    }
    const int bar = column.barWidth + font / 2 + labels;
    const int texts = std::max(text.Measure(content.title, font),
                               text.Measure(content.subtitle, LabelFont(font)));
    return font + std::max(bar, texts) + font;  // margins on both sides
}

}  // namespace

std::vector<double> NiceTicks(double min, double max, int maxCount) {
    // Written as a negation so that NaN limits also end here.
    if (!(max > min) || maxCount < 2) return {min};
    // The smallest step of 1, 2 or 5 times a power of ten that gives at most maxCount ticks;
    // smaller ones when the range falls between two ticks of it.
    const double rough = (max - min) / (maxCount - 1);
    // For 0 to 7.3 and 11 ticks, rough is 0.73 and magnitude 0.1; 0.1, 0.2 and 0.5 are all too
    // small, so the step becomes 1 and the ticks run from 0 to 7.
    double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double factors[] = {1.0, 2.0, 5.0};
    int f = 0;
    while (f < 3 && magnitude * factors[f] < rough) ++f;
    if (f == 3) {
        f = 0;
        magnitude *= 10.0;
    }
    std::vector<double> ticks;
    for (int attempt = 0; attempt < 6; ++attempt) {
        const double step = magnitude * factors[f];
        ticks.clear();
        const double first = std::ceil(min / step - 1e-9) * step;
        // The size limit also ends the loop when the step is too small beside tick for the
        // addition to change it.
        for (double tick = first; tick <= max + step * 1e-9 && ticks.size() <= 64; tick += step) {
            // Rounding left over from the additions near zero becomes an exact 0; a tiny negative
            // rest could otherwise be labelled -0.0.
            ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
        }
        if (ticks.size() >= 2) return ticks;
        // Goes to the next finer step: after 2 comes 1, and after 1 comes 5 of the power of ten
        // below, so step 1 is followed by 0.5.
        if (--f < 0) {
            f = 2;
            magnitude /= 10.0;
        }
    }
    return {min, max};
}

std::string FormatTick(double value, double step) {
    char text[48];
    if (step <= 0.0) {
        std::snprintf(text, sizeof text, "%.4g", value);
        return text;
    }
    // The step counts too, so that tick 0 is written in fixed form beside ordinary ticks.
    const double size = std::max(std::fabs(value), std::fabs(step));
    if (size != 0.0 && (size >= 1e6 || size < 1e-4)) {
        // Very large or small: scientific, with the digits the step needs.
        const int digits = std::max(0, static_cast<int>(std::floor(std::log10(size))) -
                                           static_cast<int>(std::floor(std::log10(step))));
        // 2500000 with step 500000 has the exponents 6 and 5, so one digit: 2.5e+06.
        std::snprintf(text, sizeof text, "%.*e", std::min(digits, 6), value);
        return text;
    }
    // Step 0.05 gives 2 decimals, step 500 gives none. The 1e-9 catches powers of ten whose
    // logarithm falls just short of a whole number.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    std::snprintf(text, sizeof text, "%.*f", std::min(decimals, 10), value);
    const std::string result = text;
    return result == "-0" ? "0" : result;
}

Rgb TextColorFor(const Rgb& background) {
    // Weighted brightness from 0 to 255: a background of 232, 236, 242 gives about 235, so the
    // text is dark.
    const double luminance = 0.299 * background[0] + 0.587 * background[1] + 0.114 * background[2];
    return luminance > 140.0 ? Rgb{24, 28, 36} : Rgb{238, 240, 244};
}

std::string FormatValue(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.5g", std::fabs(value) < 1e-300 ? 0.0 : value);
    return text;
}

LegendLayout LayoutLegend(int imageWidth, int imageHeight, const LegendContent& content,
                          TextRenderer& text) {
    LegendLayout layout;
    const int limit = imageWidth / 2;
    // The first size that fits is the largest. The preferred size is at least 10, so the loop runs
    // and width is set even if no size fits.
    for (int font = PreferredFont(imageHeight); font >= kMinFont; --font) {
        layout.font = font;
        layout.width = NeededWidth(imageHeight, content, font, text);
        if (layout.width <= limit) return layout;
    }
    // Even the smallest font does not fit: the strip takes what it needs, up to the picture.
    layout.width = std::min(layout.width, imageWidth);
    return layout;
}

void DrawLegend(Image& image, const ColorMap& map, const LegendContent& content,
                const LegendLayout& layout, TextRenderer& text, const Rgb& textColor) {
    const int font = layout.font;
    const int left = image.width - layout.width + font;
    const Column column = ColumnFor(image.height, font, !content.subtitle.empty());
    const int top = column.barTop;
    const int barHeight = column.barHeight;
    const int barWidth = column.barWidth;
    const Rgb frame = textColor;

    text.Draw(image, content.title, left, column.titleBaseline, font, textColor.data());
    if (!content.subtitle.empty()) {
        text.Draw(image, content.subtitle, left, column.subtitleBaseline, LabelFont(font),
                  textColor.data());
    }
    const std::vector<double> ticks = NiceTicks(content.min, content.max, MaxTicks(column, font));
    const bool constant = !(content.max > content.min);
    if (constant) {
        // One value: one swatch of the colour the faces have, and its label.
        const int swatch = std::min(barHeight, font * 2);
        const int y0 = top + (barHeight - swatch) / 2;
        // Position gives 0.5 for a single-value range, so this is the band the faces take.
        image.Fill(left, y0, barWidth, swatch, map.At(0.5).data());
        text.Draw(image, FormatTick(content.min, 0.0), left + barWidth + font / 2,
                  y0 + swatch / 2 + LabelFont(font) * 2 / 5, LabelFont(font), textColor.data());
        return;
    }
    // Both edges use the same integer division, so neighbours share an edge without gaps: at
    // height 100 with 12 bands, band 0 covers 92 to 100 and band 1 covers 84 to 92, measured from
    // the bar's top.
    for (int b = 0; b < map.Bands(); ++b) {
        // Band 0 (the minimum) at the bottom.
        const int y0 = top + barHeight - (b + 1) * barHeight / map.Bands();
        const int y1 = top + barHeight - b * barHeight / map.Bands();
        image.Fill(left, y0, barWidth, y1 - y0, map.Band(b).data());
    }
    image.Fill(left - 1, top - 1, barWidth + 2, 1, frame.data());
    image.Fill(left - 1, top + barHeight, barWidth + 2, 1, frame.data());
    image.Fill(left - 1, top - 1, 1, barHeight + 2, frame.data());
    image.Fill(left + barWidth, top - 1, 1, barHeight + 2, frame.data());
    for (double tick : ticks) {
        const double t = ColorMap::Position(tick, content.min, content.max);
        const int y = top + barHeight - static_cast<int>(std::lround(t * barHeight));
        image.Fill(left + barWidth, y, std::max(2, font / 3), 1, frame.data());
        text.Draw(image, FormatTick(tick, TickStep(ticks)), left + barWidth + font / 2,
                  y + LabelFont(font) * 2 / 5, LabelFont(font), textColor.data());
    }
}

void DrawCaption(Image& image, const std::vector<std::string>& parts, int legendWidth,
                 TextRenderer& text, const Rgb& textColor) {
    const int available = image.width - legendWidth;
    const int preferred = std::max(kMinFont, PreferredFont(image.height) * 4 / 5);
    // A shorter caption is tried only after the longer one fails at every font size; if even the
    // first part alone does not fit, nothing is drawn.
    for (std::size_t count = parts.size(); count > 0; --count) {
        std::string caption;
        for (std::size_t i = 0; i < count; ++i) caption += (i ? "  |  " : "") + parts[i];
        for (int font = preferred; font >= kMinFont; --font) {
            if (font + text.Measure(caption, font) <= available) {
                text.Draw(image, caption, font, image.height - font * 2 / 3, font,
                          textColor.data());
                return;
            }
        }
    }
}

}  // namespace corvane_view
