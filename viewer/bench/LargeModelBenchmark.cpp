// Measures corvane-view on a large model beside gmsh itself: the benchmark meshes a block of at
// least three million tetrahedra (a structured grid, so that making it is quick), writes it as
// .msh, then times, as separate processes, gmsh reading and writing that file and corvane-view
// drawing it, with each one's peak memory. It prints the figures and the ratios.
//
// Usage: corvane_view_bench VIEWER WORK_DIRECTORY [CELLS_PER_SIDE]
//        corvane_view_bench --roundtrip IN.msh OUT.msh   (the gmsh side, run as a child)
#include <gmsh.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A cube of cells^3 hexahedral cells, each split into six tetrahedra, in one Plastic group.
void MakeModel(const std::string& path, int cells) {
    gmsh::initialize(0, nullptr, false);
    gmsh::option::setNumber("General.Terminal", 0);
    gmsh::model::add("block");
    const double side = 100.0;
    gmsh::model::occ::addBox(0, 0, 0, side, side, side);
    gmsh::model::occ::synchronize();
    gmsh::vectorpair curves, surfaces, volumes;
    gmsh::model::getEntities(curves, 1);
    gmsh::model::getEntities(surfaces, 2);
    gmsh::model::getEntities(volumes, 3);
    for (const auto& curve : curves)
        gmsh::model::mesh::setTransfiniteCurve(curve.second, cells + 1);
    for (const auto& surface : surfaces) gmsh::model::mesh::setTransfiniteSurface(surface.second);
    for (const auto& volume : volumes) gmsh::model::mesh::setTransfiniteVolume(volume.second);
    const int group = gmsh::model::addPhysicalGroup(3, {volumes.front().second});
    gmsh::model::setPhysicalName(3, group, "Plastic");
    gmsh::model::mesh::generate(3);
    gmsh::option::setNumber("Mesh.Binary", 1);
    gmsh::write(path);
    gmsh::finalize();
}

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
    double peakMegabytes = 0.0;
    int status = -1;
};

// Runs a program as a child and measures its wall time and peak resident memory.
Measure RunChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        std::perror("execv");
        _exit(127);
    }
    Measure measure;
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    measure.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measure.peakMegabytes = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    measure.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measure;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--roundtrip") return Roundtrip(argv[2], argv[3]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s VIEWER WORK_DIRECTORY [CELLS_PER_SIDE]\n", argv[0]);
        return 2;
    }
    const std::string viewer = argv[1];
    const std::string dir = argv[2];
    const int cells = argc > 3 ? std::atoi(argv[3]) : 80;  // 80^3 * 6 = 3.07 million tetrahedra
    std::filesystem::create_directories(dir);
    const std::string model = dir + "/large-block.msh";
    if (!std::filesystem::exists(model)) MakeModel(model, cells);

    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const Measure gmshSide = RunChild({self, "--roundtrip", model, dir + "/roundtrip.msh"});
    // The viewer's own timings of its steps come first, on standard output.
    const Measure view =
        RunChild({viewer, model, "--no-result", "-q", "--timings", "-o", dir + "/large.png"});
    std::printf("model            %d^3 cells, %.0f million tetrahedra (%s)\n", cells,
                6.0 * cells * cells * cells / 1e6, model.c_str());
    std::printf("gmsh read+write  %.2f s, peak %.0f MB (exit %d)\n", gmshSide.seconds,
                gmshSide.peakMegabytes, gmshSide.status);
    std::printf("corvane-view     %.2f s, peak %.0f MB (exit %d)\n", view.seconds,
                view.peakMegabytes, view.status);
    std::printf("ratios           time %.2f (goal at most 1.25), memory %.2f (goal at most 1.5)\n",
                view.seconds / gmshSide.seconds, view.peakMegabytes / gmshSide.peakMegabytes);
    return gmshSide.status == 0 && view.status == 0 ? 0 : 1;
}
