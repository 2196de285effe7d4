/*
 * Derives the names of further output files from the picture's path by cutting its extension and
 * adding a suffix.
 */
#include "window/ScreenshotPath.h"

#include <cstdio>
#include <filesystem>

namespace corvane_view {

namespace {

// The path without its extension.
std::string Stem(const std::string& path) {
    std::string stem = path;
    const std::size_t slash = stem.find_last_of('/');
    const std::size_t dot = stem.rfind('.');
    // A dot before the last slash belongs to a folder: "out.d/shot" stays whole, while
    // "out.d/shot.png" becomes "out.d/shot".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.resize(dot);
    return stem;
}

}  // namespace

std::string SessionPathBeside(const std::string& outputPath) {
    return Stem(outputPath) + "-session.txt";
}

std::string NextScreenshotPath(const std::string& outputPath) {
    const std::string stem = Stem(outputPath);
    for (int number = 1;; ++number) {
        char suffix[24];
        std::snprintf(suffix, sizeof(suffix), "-%03d.png", number);
        const std::string path = stem + suffix;
        std::error_code error;
        // With an error code, exists returns false on failure instead of throwing, so a path that
        // cannot be examined ends the search too.
        if (!std::filesystem::exists(path, error)) return path;
    }
}

}  // namespace corvane_view
