// The section tools, by the codes the scene's active tool takes: while one is in use the scene
// reports the others as unsupported.
#ifndef CORVANE_VIEW_SECTION_TOOL_H
#define CORVANE_VIEW_SECTION_TOOL_H

namespace corvane_view {

enum SectionTool : int {
    kToolNone = 0,
    kToolClipping = 1,
    kToolSlicing = 2,
    kToolIsoSurface = 3,
    kToolCount
};

// The names the report and the panels print, by code.
inline constexpr const char* kSectionToolNames[] = {"none", "clipping", "slicing", "iso-surface"};
static_assert(sizeof(kSectionToolNames) / sizeof(kSectionToolNames[0]) == kToolCount,
              "one name per tool");

inline const char* SectionToolName(int tool) {
    return tool >= 0 && tool < kToolCount ? kSectionToolNames[tool] : "unknown";
}

}  // namespace corvane_view

#endif
