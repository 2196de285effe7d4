// Measures corvane-view on large models beside gmsh itself: for each input (a box meshed by
// gmsh's Delaunay algorithm and a structured block, as ASCII and binary .msh 4.1), gmsh reading
// and writing the file and corvane-view drawing it to a picture run as separate processes, in
// interleaved rounds, each with its wall time and peak resident memory. It prints the minimum,
// median and maximum of each figure and of the ratios, and writes them as a Markdown table.
//
// Usage: corvane_view_bench VIEWER WORK_DIRECTORY [--runs N] [--tets N] [--inputs A,B,...]
//                           [--large-cells N] [--results FILE.md]
//        corvane_view_bench --roundtrip IN.msh OUT.msh   (the gmsh side, run as a child)
#include "BenchInputs.h"

#include <gmsh.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using corvane_view_bench::BenchInput;

// The goals appear in the table's headings; missing one does not change the exit code.
constexpr double kTimeGoal = 1.25;
constexpr double kMemoryGoal = 1.5;

// Runs in a process of its own, started through RunChild, so that its time and peak memory cover
// gmsh's start, read, write and shutdown and nothing else. The output is binary whichever encoding
// the input has.
int Roundtrip(const std::string& in, const std::string& out) {
    gmsh::initialize(0, nullptr, false);
    gmsh::option::setNumber("General.Terminal", 0);
    gmsh::option::setNumber("Mesh.Binary", 1);
    gmsh::open(in);
    gmsh::write(out);
    gmsh::finalize();
    return 0;
}

struct Measure {
    double seconds = 0.0;
    double peakMebibytes = 0.0;
    // Stays -1 for a child that did not exit by itself, such as one ended by a signal, so a test
    // against 0 catches that as well.
    int status = -1;
};

// Runs a program as a child, its standard output into a file, and measures its wall time and
// peak resident memory.
Measure RunChild(const std::vector<std::string>& arguments, const std::string& output) {
    // The pointers refer to the strings in arguments, which outlive the call to execv. The array
    // is built before the clock starts and ends with the null pointer execv requires.
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    // Taken before the fork, so the time includes creating the process and loading the program.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Standard error is left alone, so the child's error messages still reach the terminal.
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, STDOUT_FILENO);
        // execv does not search PATH, so the first argument has to be a path to the program. It
        // returns only on failure.
        execv(argv[0], argv.data());
        std::perror("execv");
        // Uses the shell's code for a command that could not be run. _exit leaves without running
        // the exit handlers or flushing the stdio buffers copied from the parent.
        _exit(127);
    }
    Measure measure;
    int status = 0;
    struct rusage usage {};
    // wait4 gives the usage of this one child, whereas getrusage with RUSAGE_CHILDREN would report
    // the largest peak among all children waited for so far.
    wait4(child, &status, 0, &usage);
    measure.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measure.peakMebibytes = usage.ru_maxrss / 1024.0;  // kibibytes on Linux
    measure.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measure;
}

struct ViewerStep {
    std::string name;
    double seconds = 0.0;
    double peakMebibytes = 0.0;  // the viewer's peak so far at the step's end
};

// The viewer's own steps (--timings: "Time  0.320 s  peak  450 MiB  Reading model").
std::vector<ViewerStep> ReadSteps(const std::string& output) {
    std::vector<ViewerStep> steps;
    std::ifstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word, unit, peak, megabytes;
        ViewerStep step;
        // Lines of any other form are skipped. The sample line above gives 0.320 seconds, a peak
        // of 450 and the name "Reading model".
        if (!(fields >> word >> step.seconds >> unit) || word != "Time" || unit != "s") continue;
        if (!(fields >> peak >> step.peakMebibytes >> megabytes) || peak != "peak") continue;
        // The name is the rest of the line, since it may contain spaces; std::ws removes the
        // padding before it.
        std::getline(fields >> std::ws, step.name);
        steps.push_back(step);
    }
    return steps;
}

struct Spread {
    double min = 0.0, median = 0.0, max = 0.0;
};

// Takes its own copy because it sorts. An even count averages the two middle values, so 1, 2, 3, 4
// has the median 2.5; an empty list gives three zeros, which is what an input with no successful
// round shows.
Spread SpreadOf(std::vector<double> values) {
    Spread spread;
    if (values.empty()) return spread;
    std::sort(values.begin(), values.end());
    spread.min = values.front();
    spread.max = values.back();
    const std::size_t n = values.size();
    spread.median = n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
    return spread;
}

std::string Format(const Spread& spread, const char* format) {
    char text[96];
    // Repeats the one-number format three times, so "%.2f" yields text such as "1.02 / 1.10 /
    // 1.31". The format must take exactly one double.
    const std::string f = std::string(format) + " / " + format + " / " + format;
    std::snprintf(text, sizeof text, f.c_str(), spread.min, spread.median, spread.max);
    return text;
}

// What the rounds collect for one input. The six vectors of figures grow together, one entry per
// successful round, so equal indexes belong to the same round. stepOrder keeps the order in which
// the viewer reported its steps, which the maps, sorted by name, would lose.
struct InputRuns {
    BenchInput input;
    std::vector<double> gmshSeconds, gmshPeak, viewSeconds, viewPeak, timeRatio, memoryRatio;
    std::map<std::string, std::vector<double>> stepSeconds, stepPeaks;
    std::vector<std::string> stepOrder;
    bool failed = false;
};

// Empty items are dropped, so "a,,b" gives a and b. The names are not checked here; PrepareInput
// rejects an unknown one.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// Lists the CPUs this process may run on, for example "0,2,3". Children inherit the same affinity,
// so the list holds for the measured runs too.
std::string CpuList() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return "?";
    std::string list;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &set)) continue;
        list += (list.empty() ? "" : ",") + std::to_string(cpu);
    }
    return list;
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // The first matching line speaks for all processors; the 2 skips the colon and the space
        // after it.
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    }
    return "unknown processor";
}

// Mebibytes the system could still hand out, from /proc/meminfo.
double AvailableMebibytes() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    double kilobytes = 0.0;
    // Each turn reads a key and its number, then ignores the unit up to the line's end. A value of
    // 2097152 kB comes out as 2048.
    while (in >> key >> kilobytes) {
        if (key == "MemAvailable:") return kilobytes / 1024.0;
        in.ignore(256, '\n');
    }
    return 0.0;
}

// Reads the file once, so that the first measured run does not pay for the disk alone.
void WarmFileCache(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(std::size_t(1) << 20);
    // The last, partly filled read sets the stream's fail state but still has a nonzero gcount;
    // the read after it delivers nothing and ends the loop.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    }
}

void WriteTable(std::ostream& out, const std::vector<InputRuns>& all, int runs) {
    out << "| Input | Tetrahedra | Nodes | File MB | gmsh read+write s | corvane-view s | time "
           "ratio (goal <= "
        << kTimeGoal
        << ") | gmsh peak MiB | corvane-view peak MiB | memory ratio (goal <= " << kMemoryGoal
        << ") |\n|---|---|---|---|---|---|---|---|---|---|\n";
    for (const InputRuns& r : all) {
        char sizes[96];
        // This one string fills three of the row's ten cells, so its separators have to agree with
        // the heading above.
        std::snprintf(sizes, sizeof sizes, "%.2f M | %.2f M | %.0f", r.input.tets / 1e6,
                      r.input.nodes / 1e6, r.input.fileMegabytes);
        out << "| " << r.input.name << " | " << sizes << " | "
            << Format(SpreadOf(r.gmshSeconds), "%.2f") << " | "
            << Format(SpreadOf(r.viewSeconds), "%.2f") << " | "
            << Format(SpreadOf(r.timeRatio), "%.2f") << " | "
            << Format(SpreadOf(r.gmshPeak), "%.0f") << " | " << Format(SpreadOf(r.viewPeak), "%.0f")
            << " | " << Format(SpreadOf(r.memoryRatio), "%.2f")
            << (r.failed ? " (a run failed)" : "") << " |\n";
    }
    out << "\nEach cell: minimum / median / maximum over " << runs
        << " interleaved rounds; a ratio is corvane-view's figure over gmsh's in the same round.\n"
           "\ncorvane-view's own steps (`--timings`): median seconds, and in brackets the median "
           "of its peak memory in MiB at the step's end:\n\n| Input |";
    // The columns are the union of the inputs' steps, in the order they are first met, because
    // inputs need not report the same steps.
    std::vector<std::string> names;
    for (const InputRuns& r : all) {
        for (const std::string& step : r.stepOrder) {
            if (std::find(names.begin(), names.end(), step) == names.end()) names.push_back(step);
        }
    }
    for (const std::string& name : names) out << ' ' << name << " |";
    out << "\n|---|";
    for (std::size_t i = 0; i < names.size(); ++i) out << "---|";
    out << '\n';
    for (const InputRuns& r : all) {
        out << "| " << r.input.name << " |";
        for (const std::string& name : names) {
            const auto seconds = r.stepSeconds.find(name);
            // Stays empty for a step this input did not report. Looking up stepPeaks with at()
            // relies on main filling both maps under the same names.
            char cell[48] = "";
            if (seconds != r.stepSeconds.end()) {
                std::snprintf(cell, sizeof cell, "%.3f (%.0f)", SpreadOf(seconds->second).median,
                              SpreadOf(r.stepPeaks.at(name)).median);
            }
            out << ' ' << cell << " |";
        }
        out << '\n';
    }
    out << "\nThe inputs:\n\n";
    for (const InputRuns& r : all) out << "- " << r.input.name << ": " << r.input.how << "\n";
}

// Exit code 2 marks a bad command line; 1 stands for inputs that could not be made or a failed
// run.
int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s VIEWER WORK_DIRECTORY [--runs N] [--tets N] [--inputs A,B,...] "
                 "[--large-cells N] [--results FILE.md]\n",
                 program);
    return 2;
}

}  // namespace

// Makes the inputs, measures them round by round, then prints the table and optionally saves it.
// The same program also serves as the gmsh child, which is why the --roundtrip form is tested
// before the arguments are read as a viewer and a directory.
int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--roundtrip") return Roundtrip(argv[2], argv[3]);
    if (argc < 3) return Usage(argv[0]);
    const std::string viewer = argv[1];
    const std::string dir = argv[2];
    int runs = 3;
    double targetTets = 3.0e6;
    int largeCells = 171;  // 171^3 * 6 = 30.0 million tetrahedra
    // Leaves out the last name, the large block, which therefore runs only when --inputs asks for
    // it.
    std::vector<std::string> names(corvane_view_bench::InputNames().begin(),
                                   corvane_view_bench::InputNames().end() - 1);
    std::string results;
    // Options come in pairs of name and value. A lone last argument is not reached by this loop
    // and is refused by the parity check after it: with argc 6, (6 - 3) % 2 is 1.
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--runs") {
            // atoi gives 0 for text that is not a number, which the lower bound turns into one
            // run.
            runs = std::max(1, std::atoi(value));
        } else if (option == "--tets") {
            targetTets = std::max(1000.0, std::atof(value));
        } else if (option == "--inputs") {
            names = SplitList(value);
        } else if (option == "--large-cells") {
            largeCells = std::max(1, std::atoi(value));
        } else if (option == "--results") {
            results = value;
        } else {
            return Usage(argv[0]);
        }
    }
    if ((argc - 3) % 2 != 0) return Usage(argv[0]);
    std::filesystem::create_directories(dir);

    // The inputs are made in a child of their own: a child's peak resident memory counts the
    // pages it inherits, so this process stays as small as it starts.
    std::fflush(nullptr);
    const pid_t maker = fork();
    if (maker == 0) {
        for (const std::string& name : names) {
            BenchInput input;
            if (!corvane_view_bench::PrepareInput(name, dir, targetTets, largeCells, input)) {
                _exit(1);
            }
        }
        _exit(0);
    }
    int made = 0;
    waitpid(maker, &made, 0);
    // Stops here if the maker failed or was killed, before anything is measured.
    if (!WIFEXITED(made) || WEXITSTATUS(made) != 0) return 1;
    std::vector<InputRuns> all;
    for (const std::string& name : names) {
        InputRuns r;
        // What the maker stored in its BenchInput vanished with its process. This second call
        // finds the files and notes on disk and reads the sizes from them.
        if (!corvane_view_bench::PrepareInput(name, dir, targetTets, largeCells, r.input)) return 1;
        all.push_back(std::move(r));
    }
    // The resolved path of this executable. argv[0] may be a bare name found through PATH, which
    // execv could not start.
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    // Rounds are the outer loop, so a slow drift of the machine's speed spreads over the inputs
    // instead of falling on one.
    for (int round = 0; round < runs; ++round) {
        for (InputRuns& r : all) {
            if (round == 0) WarmFileCache(r.input.path);
            const std::string stem = dir + "/" + r.input.name;
            const auto gmshSide = [&] {
                return RunChild({self, "--roundtrip", r.input.path, stem + "-roundtrip.msh"},
                                stem + "-gmsh.txt");
            };
            const auto viewSide = [&] {
                return RunChild(
                    {viewer, r.input.path, "--no-result", "-q", "--timings", "-o", stem + ".png"},
                    stem + "-view.txt");
            };
            std::fprintf(stderr, "round %d/%d, %s (%.0f MiB available)\n", round + 1, runs,
                         r.input.name.c_str(), AvailableMebibytes());
            // Which runs first alternates, so that neither always finds the other's cache state.
            Measure gmshRun, viewRun;
            if (round % 2 == 0) {
                gmshRun = gmshSide();
                viewRun = viewSide();
            } else {
                viewRun = viewSide();
                gmshRun = gmshSide();
            }
            // The copy can be as big as the input and is not needed again, so it does not pile up
            // in the work directory.
            std::filesystem::remove(stem + "-roundtrip.msh");
            // A failed round adds no figures at all, which keeps the vectors in step. The
            // remaining rounds still run, and the row is marked in the table.
            if (gmshRun.status != 0 || viewRun.status != 0) {
                std::fprintf(stderr, "  a run failed: gmsh exit %d, corvane-view exit %d\n",
                             gmshRun.status, viewRun.status);
                r.failed = true;
                continue;
            }
            r.gmshSeconds.push_back(gmshRun.seconds);
            r.gmshPeak.push_back(gmshRun.peakMebibytes);
            r.viewSeconds.push_back(viewRun.seconds);
            r.viewPeak.push_back(viewRun.peakMebibytes);
            // Divides figures of the same round, so conditions shared by both runs largely cancel;
            // above 1 the viewer took longer than gmsh.
            r.timeRatio.push_back(viewRun.seconds / gmshRun.seconds);
            r.memoryRatio.push_back(viewRun.peakMebibytes / gmshRun.peakMebibytes);
            for (const ViewerStep& step : ReadSteps(stem + "-view.txt")) {
                // Has to come before the next line, whose operator[] creates the entry this test
                // looks for.
                if (r.stepSeconds.count(step.name) == 0) r.stepOrder.push_back(step.name);
                r.stepSeconds[step.name].push_back(step.seconds);
                r.stepPeaks[step.name].push_back(step.peakMebibytes);
            }
            std::fprintf(stderr,
                         "  gmsh %.2f s %.0f MiB, corvane-view %.2f s %.0f MiB: time %.2f, memory "
                         "%.2f\n",
                         gmshRun.seconds, gmshRun.peakMebibytes, viewRun.seconds,
                         viewRun.peakMebibytes, r.timeRatio.back(), r.memoryRatio.back());
        }
    }

    // Built once as text, so the terminal and the results file show the same table.
    std::ostringstream table;
    WriteTable(table, all, runs);
    std::printf("%s", table.str().c_str());
    if (!results.empty()) {
        const std::time_t now = std::time(nullptr);
        char date[32];
        std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
        std::ofstream out(results);
        out << "# corvane-view on large models, beside gmsh\n\nWritten by `viewer/bench/run.sh` "
               "(corvane_view_bench) on "
            << date << ": " << CpuModel() << ", " << sysconf(_SC_NPROCESSORS_ONLN)
            << " processors, run on CPUs " << CpuList()
            << ". gmsh reading the file and writing it as binary .msh, and corvane-view drawing "
               "it to a picture (`--no-result -q --timings`), are separate processes; time is "
               "the wall time from start to exit, peak memory the child's maximum resident set "
               "(getrusage).\n\n"
            << table.str();
    }
    // Checked last, so the table is written even when a run failed and the exit code still reports
    // it.
    for (const InputRuns& r : all) {
        if (r.failed) return 1;
    }
    return 0;
}
