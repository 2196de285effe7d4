#include "window/ColorKeyStrip.h"

#include "drawing/Legend.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

namespace corvane_view {
namespace {

constexpr float kMargin = 10.0f;

// The name with a line break wherever the next part would pass width: parts end at a space or
// after a ':' (a group's item type and its name, "ColdRunner:sprue").
std::string WrapName(const std::string& name, ImFont* font, float size, float width) {
    auto fits = [&](const std::string& text) {
        return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str()).x <= width;
    };
    std::string wrapped, line;
    std::size_t start = 0;
    while (start < name.size()) {
        std::size_t end = name.find_first_of(": ", start);
        end = end == std::string::npos ? name.size() : end + 1;
        std::string part = name.substr(start, end - start);
        start = end;
        if (!line.empty() && !fits(line + part)) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            wrapped += line + '\n';
            line.clear();
        }
        line += part;
    }
    return wrapped + line;
}

}  // namespace

void DrawColorKeyStrip(const std::vector<ColorKeyEntry>& entries, const ViewArea& strip,
                       const Rgb& background) {
    if (entries.empty()) return;
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    ImFont* font = ImGui::GetFont();
    const Rgb text = TextColorFor(background);
    const ImU32 ink = IM_COL32(text[0], text[1], text[2], 255);
    // The panels' font, which stays readable; a name wider than the strip wraps onto more lines
    // (inside a part only when the part alone is wider).
    const float size = ImGui::GetFontSize();
    const float left = static_cast<float>(strip.x) + kMargin;
    const float nameX = left + 1.5f * size;
    const float room = std::max(size, static_cast<float>(strip.x + strip.width) - kMargin - nameX);
    const float bottom = static_cast<float>(strip.y + strip.height) - kMargin;
    const float gap = 0.5f * size;
    float top = static_cast<float>(strip.y) + kMargin;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const std::string wrapped = WrapName(entries[i].name, font, size, room);
        const char* name = wrapped.c_str();
        const float height = std::max(size, font->CalcTextSizeA(size, FLT_MAX, room, name).y);
        // The last row that fits says how many are left out when this one and a row for the
        // count would not both fit.
        const bool last = i + 1 == count;
        if (top + height > bottom || (!last && top + height + gap + size > bottom)) {
            const std::string more = "+ " + std::to_string(count - i) + " more";
            draw->AddText(font, size, ImVec2(nameX, top), ink, more.c_str(), nullptr, room);
            return;
        }
        const Rgb& c = entries[i].color;
        draw->AddRectFilled(ImVec2(left, top), ImVec2(left + size, top + size),
                            IM_COL32(c[0], c[1], c[2], 255));
        draw->AddRect(ImVec2(left - 1.0f, top - 1.0f),
                      ImVec2(left + size + 1.0f, top + size + 1.0f), ink);
        draw->AddText(font, size, ImVec2(nameX, top), ink, name, nullptr, room);
        top += height + gap;
    }
}

}  // namespace corvane_view
