#include "drawing/Legend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    int mark;  // height of the under- and over-range triangles, 0 for none
};

Column ColumnFor(int imageHeight, int font, const LegendContent& content) {
    Column c;
    c.titleBaseline = font * 2;
    c.subtitleBaseline = c.titleBaseline + font * 3 / 2;
    c.barTop = (!content.subtitle.empty() ? c.subtitleBaseline : c.titleBaseline) + font;
    // Down to above the caption line at the bottom.
    c.barHeight = std::max(font * 2, imageHeight - c.barTop - font * 3);
    c.barWidth = std::max(6, font * 3 / 2);
    c.mark = content.outOfRangeMarks ? c.barWidth : 0;
    if (c.mark > 0 && c.barHeight > 4 * c.mark) {
        c.barTop += c.mark + 2;
        c.barHeight -= 2 * (c.mark + 2);
    } else {
        c.mark = 0;
    }
    return c;
}

// Labels of values a step apart, with the decimals that tell each from its neighbours and
// keep it within a twentieth of the step.
std::vector<std::string> StepLabels(const std::vector<double>& values, double step) {
    std::vector<std::string> labels;
    for (double precision = step; labels.empty(); precision /= 10.0) {
        for (double value : values) labels.push_back(FormatTick(value, precision));
        for (std::size_t i = 0; i < values.size() && precision > step * 1e-3; ++i) {
            if (std::fabs(std::strtod(labels[i].c_str(), nullptr) - values[i]) > step / 20.0) {
                labels.clear();
                break;
            }
        }
    }
    return labels;
}

// Round values of [min, max] on a logarithmic scale: 1, 2 and 5 of each decade, or only the
// 1 when those are too many; the ends when fewer than two fall inside.
std::vector<double> LogTicks(double min, double max, int maxCount) {
    for (const std::vector<double>& factors :
         {std::vector<double>{1.0, 2.0, 5.0}, std::vector<double>{1.0}}) {
        std::vector<double> ticks;
        for (double decade = std::pow(10.0, std::floor(std::log10(min)));
             decade <= max && ticks.size() <= 64; decade *= 10.0) {
            for (double f : factors) {
                const double tick = f * decade;
                if (tick >= min * (1.0 - 1e-9) && tick <= max * (1.0 + 1e-9)) ticks.push_back(tick);
            }
        }
        if (ticks.size() >= 2 && ticks.size() <= static_cast<std::size_t>(maxCount)) return ticks;
    }
    return {min, max};
}

int MaxTicks(const Column& column, int font) {
    return std::clamp(column.barHeight / (LabelFont(font) * 2), 2, 11);
}

// The width the legend needs at a font.
int NeededWidth(int imageHeight, const ColorMap& map, const LegendContent& content, int font,
                TextRenderer& text) {
    const Column column = ColumnFor(imageHeight, font, content);
    int labels = 0;
    for (const LegendTick& tick :
         LegendTicks(map, content.min, content.max, MaxTicks(column, font))) {
        labels = std::max(labels, text.Measure(tick.label, LabelFont(font)));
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

std::vector<LegendTick> LegendTicks(const ColorMap& map, double min, double max, int maxCount) {
    std::vector<LegendTick> ticks;
    if (!(max > min) || !map.Spans(min, max)) {
        ticks.push_back({min, 0.5, FormatTick(min, 0.0)});
        return ticks;
    }
    std::vector<double> values;
    if (!map.Continuous()) {
        // Every k-th band edge, so that at most maxCount labels fit; the top edge replaces the
        // last k-th one when the two would crowd.
        const int bands = map.Bands();
        const int k =
            std::max(1, (bands + std::max(1, maxCount - 1) - 1) / std::max(1, maxCount - 1));
        std::vector<int> edges;
        for (int e = 0; e <= bands; e += k) edges.push_back(e);
        if (edges.back() != bands) {
            if (bands - edges.back() < (k + 1) / 2 && edges.size() > 1) edges.pop_back();
            edges.push_back(bands);
        }
        for (int e : edges) values.push_back(map.ValueAt(double(e) / bands, min, max));
    } else if (map.Logarithmic()) {
        values = LogTicks(min, max, std::max(2, maxCount));
    } else {
        values = NiceTicks(min, max, maxCount);
    }
    std::vector<std::string> labels;
    if (map.Logarithmic()) {
        // Three significant digits, whatever the decade.
        for (double value : values) labels.push_back(FormatTick(value, value / 100.0));
    } else {
        const double step = map.Continuous() ? (values.size() > 1 ? values[1] - values[0] : 0.0)
                                             : (max - min) / map.Bands();
        labels = StepLabels(values, step);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        ticks.push_back({values[i], map.Position(values[i], min, max), labels[i]});
    }
    return ticks;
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

LegendLayout LayoutLegend(int imageWidth, int imageHeight, const ColorMap& map,
                          const LegendContent& content, TextRenderer& text) {
    LegendLayout layout;
    const int limit = imageWidth / 2;
    for (int font = PreferredFont(imageHeight); font >= kMinFont; --font) {
        layout.font = font;
        layout.width = NeededWidth(imageHeight, map, content, font, text);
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
    const Column column = ColumnFor(image.height, font, content);
    const int top = column.barTop;
    const int barHeight = column.barHeight;
    const int barWidth = column.barWidth;
    const Rgb frame = textColor;

    text.Draw(image, content.title, left, column.titleBaseline, font, textColor.data());
    if (!content.subtitle.empty()) {
        text.Draw(image, content.subtitle, left, column.subtitleBaseline, LabelFont(font),
                  textColor.data());
    }
    const bool constant = !(content.max > content.min);
    if (constant) {
        // One value: one swatch of the colour the faces have, and its label.
        const int swatch = std::min(barHeight, font * 2);
        const int y0 = top + (barHeight - swatch) / 2;
        image.Fill(left, y0, barWidth, swatch, map.At(0.5).data());
        text.Draw(image, FormatTick(content.min, 0.0), left + barWidth + font / 2,
                  y0 + swatch / 2 + LabelFont(font) * 2 / 5, LabelFont(font), textColor.data());
        return;
    }
    if (map.Continuous()) {
        for (int row = 0; row < barHeight; ++row) {
            image.Fill(left, top + barHeight - 1 - row, barWidth, 1,
                       map.At((row + 0.5) / barHeight).data());
        }
    } else {
        for (int b = 0; b < map.Bands(); ++b) {
            // Band 0 (the minimum) at the bottom.
            const int y0 = top + barHeight - (b + 1) * barHeight / map.Bands();
            const int y1 = top + barHeight - b * barHeight / map.Bands();
            image.Fill(left, y0, barWidth, y1 - y0, map.Band(b).data());
        }
    }
    image.Fill(left - 1, top - 1, barWidth + 2, 1, frame.data());
    image.Fill(left - 1, top + barHeight, barWidth + 2, 1, frame.data());
    image.Fill(left - 1, top - 1, 1, barHeight + 2, frame.data());
    image.Fill(left + barWidth, top - 1, 1, barHeight + 2, frame.data());
    for (int r = 0; r < column.mark; ++r) {
        // Row r from the apex: the over-range triangle points up, the under-range one down.
        const int w = std::max(1, barWidth * (r + 1) / column.mark);
        const int x = left + (barWidth - w) / 2;
        image.Fill(x, top - 2 - column.mark + r, w, 1, map.Over().data());
        image.Fill(x, top + barHeight + 1 + column.mark - r, w, 1, map.Under().data());
    }
    for (const LegendTick& tick :
         LegendTicks(map, content.min, content.max, MaxTicks(column, font))) {
        const int y = top + barHeight - static_cast<int>(std::lround(tick.position * barHeight));
        image.Fill(left + barWidth, y, std::max(2, font / 3), 1, frame.data());
        text.Draw(image, tick.label, left + barWidth + font / 2, y + LabelFont(font) * 2 / 5,
                  LabelFont(font), textColor.data());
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
