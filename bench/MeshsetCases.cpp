// The meshset cases: connectivity extraction and bounding box of one meshset holding every
// element of the model, each beside its floor (the value range has cases of its own).
#include <algorithm>
#include <memory>

#include "Cases.h"
#include "Floors.h"
#include "Models.h"
#if defined(CORVANE_BENCH_WITH_VTK)
#include "VtkFloors.h"
#endif

namespace corvane_bench {

namespace {

int ShapeIndex(moab::EntityType type) {
    for (int s = 0; s < kCollectedShapeCount; ++s) {
        if (kCollectedShapes[s] == type) return s;
    }
    return -1;
}

// Bytes of pointer storage the meshset's six lists hold, per element.
double ListBytesPerElement(RangeMeshset& meshset, std::size_t elements) {
    // Counts capacity, not size, so room reserved beyond the last element shows up in the figure.
    // With 8-byte pointers, 1000 elements in a list of capacity 1024 give 8.192 bytes per element.
    std::size_t bytes = 0;
    for (moab::EntityType type : kCollectedShapes) {
        bytes += meshset.GetConnectivityPtr(type)->capacity() * sizeof(const unsigned int*);
    }
    return double(bytes) / double(elements);
}

// Compares addresses, not node numbers: entry i must point into the database's own node array at i
// times the nodes per element, for example at offset 8 for entry 2 with 4 nodes each. A list of
// copied nodes or one in another order fails.
bool ListMatches(RangeMeshset& meshset, const StructuredMesh& mesh) {
    const PointerList& list = *meshset.GetConnectivityPtr(EntityTypeOf(mesh.shape));
    const std::vector<unsigned int>& nodes = mesh.database.ElementNodes(EntityTypeOf(mesh.shape));
    const unsigned int perElement = mesh.database.NodesPerElement(EntityTypeOf(mesh.shape));
    if (list.size() != mesh.elementCount) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] != nodes.data() + i * perElement) return false;
    }
    return true;
}

// Times RebuildConnectivity on a meshset that already exists against the bare host calls, then
// checks that both produced the same pointers. The checks come after the timed loop, so they do
// not add to the figures.
void ConnectivityAgainstFloor(benchmark::State& state, Shape shape, std::size_t n) {
    Model& model = ModelFor(shape, n);
    MeshDatabase& db = model.mesh->database;
    RangeMeshset& meshset = WholeMeshset(model);
    Nexil::CCorvaneInterface* host = &db;
    const unsigned int meshsetHandle = model.mesh->wholeMeshset;
    PointerList lists[kCollectedShapeCount];
    // The floor writes through a raw pointer, so its list needs full length beforehand; sizing it
    // here also keeps that allocation out of the timing. The other five stay empty because the
    // model has elements of one shape.
    lists[ShapeIndex(EntityTypeOf(shape))].resize(n);
    auto floor = [&] { ConnectivityFloor(host, meshsetHandle, lists); };
    auto library = [&] { meshset.RebuildConnectivity(); };
    RunAgainstFloor(state, floor, library);
    ReportElements(state, n);
    // By now the lists have been built and rebuilt, so this counts what a repeated call allocates,
    // not a first one; ConnectivityConstruct shows the first.
    ReportAllocations(state, AllocationsOfOneCall(db, library));
    state.counters["list_bytes_per_element"] = ListBytesPerElement(meshset, n);
    if (!ListMatches(meshset, *model.mesh) ||
        lists[ShapeIndex(EntityTypeOf(shape))] !=
            *meshset.GetConnectivityPtr(EntityTypeOf(shape))) {
        state.SkipWithError("wrong connectivity");
    }
}

// A new meshset per iteration: handle lookup, attributes, connectivity, pipelines; then its
// destruction. Shows what building the lists allocates.
void ConnectivityConstruct(benchmark::State& state, Shape shape, std::size_t n) {
    Model& model = ModelFor(shape, n);
    MeshDatabase& db = model.mesh->database;
    auto construct = [&] {
        RangeMeshset meshset(&db, StructuredMesh::kWholeChildId);
        // Passing the address out keeps the compiler from treating the unused meshset as
        // removable. Its destructor runs at the end of the lambda, inside the timed loop.
        benchmark::DoNotOptimize(&meshset);
    };
    for (auto _ : state) {
        construct();
        benchmark::ClobberMemory();
    }
    ReportElements(state, n);
    // Construction without the destruction, so that the figures are what a new meshset holds.
    std::unique_ptr<RangeMeshset> kept;
    ReportAllocations(state, AllocationsOfOneCall(db, [&] {
                          // Kept in a pointer outside the lambda, so that the meshset survives the
                          // count and its lists can be measured and checked below.
                          kept.reset(new RangeMeshset(&db, StructuredMesh::kWholeChildId));
                      }));
    // The meshset object itself is not the library's allocation.
    state.counters["own_allocs"] = state.counters["own_allocs"].value - 1;
    state.counters["own_bytes"] = state.counters["own_bytes"].value - sizeof(RangeMeshset);
    state.counters["list_bytes_per_element"] = ListBytesPerElement(*kept, n);
    if (!ListMatches(*kept, *model.mesh)) state.SkipWithError("wrong connectivity");
}

// Times UpdateBBox against BBoxFloor and, where VTK is built in, against VTK's bounds, then
// requires the library's box to equal the floor's.
void BBoxAgainstFloor(benchmark::State& state, Shape shape, std::size_t n) {
    Model& model = ModelFor(shape, n);
    RangeMeshset& meshset = WholeMeshset(model);
    Nexil::CCorvaneInterface* host = &model.mesh->database;
    const unsigned int meshsetHandle = model.mesh->wholeMeshset;
    double lo[3], hi[3];
    // Every floor and library call is and-ed into this flag, so one failure in any iteration is
    // still visible at the end. The lambdas capture it, lo and hi by reference, and the final
    // comparison uses the box of the floor's last run.
    bool found = true;
    auto floor = [&] {
        found &= BBoxFloor(host, meshsetHandle, lo, hi);
        benchmark::DoNotOptimize(lo);
        benchmark::DoNotOptimize(hi);
    };
    auto library = [&] { found &= meshset.UpdateBBox(); };
    std::vector<NamedFloor> floors = {{"floor", floor}};
#if defined(CORVANE_BENCH_WITH_VTK)
    // VTK's bounds of the same coordinates, read from its own array without a host call.
    VtkArrays vtk(model.mesh->nodeValues, model.mesh->database.Coordinates());
    // Matches the single worker thread that main sets for the library.
    VtkArrays::SetThreads(1);
    floors.push_back({"vtk_bounds", [&] {
                          double bounds[6];
                          vtk.Bounds(bounds);
                          benchmark::DoNotOptimize(bounds);
                      }});
#endif
    RunAgainstFloors(state, library, floors);
    ReportElements(state, n);
    ReportAllocations(state, AllocationsOfOneCall(model.mesh->database, library));
    state.counters["nodes"] = double(model.mesh->database.NodeCount());
    double box[6];
    meshset.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    for (int axis = 0; axis < 3; ++axis) {
        // GetBBox is read as minimum and maximum per axis in turn. The comparison is exact, with
        // no tolerance, so a NaN on either side also counts as a mismatch.
        found &= box[2 * axis] == lo[axis] && box[2 * axis + 1] == hi[axis];
    }
    if (!found) state.SkipWithError("the library's box is not the floor's");
}

typedef void (*CaseFn)(benchmark::State&, Shape, std::size_t);

struct MeshsetCase {
    const char* kase;
    const char* variant;
    CaseFn run;
    bool againstFloor;  // timed with RunAgainstFloors
};

// A new case needs just a row here. The flag must be true for functions that use RunAgainstFloors,
// as it selects real time at registration.
const MeshsetCase kMeshsetCases[] = {
    {"Connectivity", "VsFloor", ConnectivityAgainstFloor, true},
    {"Connectivity", "Construct", ConnectivityConstruct, false},
    {"BBox", "VsFloor", BBoxAgainstFloor, true},
};

}  // namespace

void RegisterMeshsetCases(Shape shape, std::size_t elementCount) {
    for (const MeshsetCase& c : kMeshsetCases) {
        CaseFn run = c.run;
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(CaseName(c.kase, c.variant, shape, elementCount).c_str(),
                                         [run, shape, elementCount](benchmark::State& state) {
                                             // The benchmark runs long after registration has
                                             // returned, so the function, shape and size are
                                             // captured by value. The model is not built until
                                             // then, and cases excluded by the filter cost no
                                             // mesh.
                                             run(state, shape, elementCount);
                                         });
        registered->Unit(benchmark::kMicrosecond);
        if (c.againstFloor) registered->UseRealTime();
    }
}

}  // namespace corvane_bench
