/*
 * Defines the one static slot through which progress reports find their recorder.
 */
#include "RecordingScene.h"

namespace corvane_test {

ProgressRecorder* ProgressRecorder::s_active = nullptr;

}  // namespace corvane_test
