// Where the window's screenshot key and button write: beside the -o picture, numbered, never
// over an earlier file.
#ifndef CORVANE_VIEW_SCREENSHOT_PATH_H
#define CORVANE_VIEW_SCREENSHOT_PATH_H

#include <string>

namespace corvane_view {

// "shot.png" gives the first of shot-001.png, shot-002.png, ... that does not exist yet (a name
// without ".png" gets it added); after 999 the number grows wider.
std::string NextScreenshotPath(const std::string& outputPath);
// Where the panel's session button saves without --save-session: "shot.png" gives
// shot-session.txt.
std::string SessionPathBeside(const std::string& outputPath);

}  // namespace corvane_view

#endif
