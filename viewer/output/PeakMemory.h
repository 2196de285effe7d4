// The most resident memory the process has held since it started (the kernel's high-water mark),
// for --timings to show after each step where the peak was reached.
#ifndef CORVANE_VIEW_PEAK_MEMORY_H
#define CORVANE_VIEW_PEAK_MEMORY_H

#include <fstream>
#include <string>

namespace corvane_view {

// Mebibytes (2^20 bytes); 0 where /proc/self/status does not tell.
inline double PeakResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;  // the kernel's kB are kibibytes
        }
        status.ignore(4096, '\n');
    }
    return 0.0;
}

}  // namespace corvane_view

#endif
