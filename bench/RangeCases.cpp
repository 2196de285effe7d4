// The value-range cases: SetCurrentAnalysisResult of part plastics (their rules accept the
// result, so the range is walked) over the ideal mesh and realistic variants of it, on one
// thread beside a tight gather, a streaming read of the bytes the walk touches and, when built
// with it, VTK's range of the same values; on several threads beside the same walk on one
// thread and VTK's range on as many threads.
#include <CorvaneDrawIt/Threads.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "Cases.h"
#include "Floors.h"
#include "Models.h"
#include "support/GmshMesh.h"
#if defined(CORVANE_BENCH_WITH_VTK)
#include "VtkFloors.h"
#endif

namespace corvane_bench {

namespace {

// The range one exact walk finds: the reference every figure's result is checked against.
void ExactRange(const PointerList& list, unsigned int corners, const std::vector<double>& values,
                double& lo, double& hi) {
    for (const unsigned int* nodes : list) {
        if (!nodes) continue;
        for (unsigned int c = 0; c < corners; ++c) {
            if (nodes[c] == 0 || nodes[c] > values.size()) continue;
            const double v = values[nodes[c] - 1];
            if (!(v < 999999999999.99)) continue;
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
    }
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The floor kernels a case keeps, as indexes into GatherKernels() and StreamKernels().
struct KernelChoice {
    std::size_t gather = 0, checkedGather = 0, stream = 0, gatherThreads = 0, streamThreads = 0;
};

struct RangeVariant {
    const char* name;
    RangeInput input;
    int threads;
};

void RangeCase(benchmark::State& state, Shape shape, std::size_t size, RangeVariant variant) {
    Model& model = ModelFor(shape, size);
    RangeData& data = RangeDataOf(model, variant.input);
    if (!data.mesh) {
        state.SkipWithError("gmsh made no mesh (see the messages above)");
        return;
    }
    if (!FloorKernelsCorrect()) {
        state.SkipWithError("a floor kernel leaves out work");
        return;
    }
    // A gmsh mesh holds about `size` elements, not exactly.
    const std::size_t n = data.mesh->elementCount;
    const moab::EntityType type = EntityTypeOf(shape);
    const unsigned int corners = CornerCount(shape);
    std::vector<const PointerList*> lists;
    for (auto& meshset : data.meshsets) lists.push_back(meshset->GetConnectivityPtr(type));
    std::vector<double>* values = &data.values;

    bool valid = true;
    auto library = [&] {
        for (auto& meshset : data.meshsets) {
            valid &=
                meshset->SetCurrentAnalysisResult(1, kAcceptedAnalysis, kAcceptedResult, 0, values);
        }
    };
    std::vector<NamedFloor> floors;
    double sink = 0.0;
#if defined(CORVANE_BENCH_WITH_VTK)
    VtkArrays vtk(*values, data.mesh->database.Coordinates());
    VtkArrays::SetThreads(variant.threads);
#endif
    // The bytes the walk touches: the pointer lists, the corner handles and the values.
    std::vector<ByteSpan> spans;
    for (const PointerList* list : lists) {
        spans.push_back({list->data(), list->size() * sizeof(const unsigned int*)});
    }
    const std::vector<unsigned int>& nodes = data.mesh->database.ElementNodes(type);
    spans.push_back({nodes.data(), nodes.size() * sizeof(unsigned int)});
    spans.push_back({values->data(), values->size() * sizeof(double)});
    std::size_t bytes = 0;
    for (const ByteSpan& span : spans) bytes += span.bytes;
    state.counters["stream_bytes"] = double(bytes);
    // The floors' kernels: the fastest on this input, on one thread and on as many as the walk
    // uses (one per 2^17 corners, the library's kMinCornersPerWorker, at most the count).
    const std::size_t worthwhile = n * corners / (std::size_t(1) << 17);
    const int floorThreads = int(
        std::max<std::size_t>(1, std::min<std::size_t>(std::size_t(variant.threads), worthwhile)));
    const std::vector<GatherKernel> gathers = GatherKernels();
    // The checked gather on one thread, over clean values: on capped ones the clean walk is the
    // comparison.
    const bool checked = variant.threads == 1 && variant.input != RangeInput::Capped;
    const std::vector<CheckedGatherKernel> checkedGathers = CheckedGatherKernels();
    const std::vector<StreamKernel> streams = StreamKernels();
    // On one thread the kernels run straight, without the split into parts.
    auto gatherOn = [&](const GatherKernel& kernel, int threads) {
        for (const PointerList* list : lists) {
            double lo, hi;
            if (threads == 1) {
                RangeGatherFloor(kernel, *list, corners, *values, lo, hi);
            } else {
                RangeGatherFloorOnThreads(kernel, *list, corners, *values, threads, lo, hi);
            }
            sink += lo + hi;
        }
    };
    auto checkedGatherOn = [&](const CheckedGatherKernel& kernel) {
        for (const PointerList* list : lists) {
            double lo = 1e20, hi = -1e20;
            kernel.run(*list, corners, values->data(), values->size(), kValueCap, lo, hi);
            sink += lo + hi;
        }
    };
    auto streamOn = [&](const StreamKernel& kernel, int threads) {
        sink += double(
            threads == 1 ? kernel.run(spans.data(), int(spans.size()))
                         : StreamFloorOnThreads(kernel, spans.data(), int(spans.size()), threads));
    };
    // Chosen once per case: the benchmark library calls a case several times.
    static std::map<std::string, KernelChoice> chosen;
    const std::string caseName = CaseName("Range", variant.name, shape, size);
    auto found = chosen.find(caseName);
    if (found == chosen.end()) {
        KernelChoice choice;
        choice.gather = FastestOf(gathers.size(), [&](std::size_t k) { gatherOn(gathers[k], 1); });
        choice.stream = FastestOf(streams.size(), [&](std::size_t k) { streamOn(streams[k], 1); });
        if (checked) {
            choice.checkedGather = FastestOf(
                checkedGathers.size(), [&](std::size_t k) { checkedGatherOn(checkedGathers[k]); });
        }
        if (variant.threads > 1) {
            choice.gatherThreads = FastestOf(
                gathers.size(), [&](std::size_t k) { gatherOn(gathers[k], floorThreads); });
            choice.streamThreads = FastestOf(
                streams.size(), [&](std::size_t k) { streamOn(streams[k], floorThreads); });
        }
        found = chosen.emplace(caseName, choice).first;
    }
    const GatherKernel gather = gathers[found->second.gather];
    const StreamKernel stream = streams[found->second.stream];
    std::string label = std::string("gather=") + gather.name + ";stream=" + stream.name;
    if (variant.threads == 1) {
        floors.push_back({"gather", [&] { gatherOn(gather, 1); }});
        if (checked) {
            const CheckedGatherKernel checkedGather = checkedGathers[found->second.checkedGather];
            label += std::string(";checked_gather=") + checkedGather.name;
            floors.push_back(
                {"checked_gather", [=, &checkedGatherOn] { checkedGatherOn(checkedGather); }});
        }
        floors.push_back({"stream", [&] { streamOn(stream, 1); }});
    } else {
        const GatherKernel gatherThreads = gathers[found->second.gatherThreads];
        const StreamKernel streamThreads = streams[found->second.streamThreads];
        label += std::string(";gather_threads=") + gatherThreads.name +
                 ";stream_threads=" + streamThreads.name;
        floors.push_back({"serial", [&] {
                              CorvaneDrawIt::SetWorkerThreadCount(1);
                              library();
                              CorvaneDrawIt::SetWorkerThreadCount(variant.threads);
                          }});
        floors.push_back({"gather", [&] { gatherOn(gatherThreads, floorThreads); }});
        floors.push_back({"stream", [&] { streamOn(streamThreads, floorThreads); }});
        // The same floors on one thread: what the threads gain on the least work and on the
        // memory alone.
        floors.push_back({"gather_one_thread", [&] { gatherOn(gather, 1); }});
        floors.push_back({"stream_one_thread", [&] { streamOn(stream, 1); }});
    }
    state.SetLabel(label);
    if (variant.input == RangeInput::Capped) {
        // The same walk over the clean values: what capped and NaN values cost.
        floors.push_back({"clean", [&] {
                              for (auto& meshset : data.meshsets) {
                                  meshset->SetCurrentAnalysisResult(1, kAcceptedAnalysis,
                                                                    kAcceptedResult, 0,
                                                                    &data.mesh->nodeValues);
                              }
                          }});
    }
#if defined(CORVANE_BENCH_WITH_VTK)
    floors.push_back({"vtk_range", [&] {
                          double range[2];
                          vtk.Range(range);
                          sink += range[0];
                      }});
    if (variant.threads == 1) {
        floors.push_back({"vtk_finite_range", [&] {
                              double range[2];
                              vtk.FiniteRange(range);
                              sink += range[0];
                          }});
    }
#endif
    CorvaneDrawIt::SetWorkerThreadCount(variant.threads);
    RunAgainstFloors(state, library, floors);
    benchmark::DoNotOptimize(sink);
    ReportElements(state, n);
    state.counters["corners"] = double(n * corners);
    state.counters["points"] = double(values->size());
    ReportAllocations(state, AllocationsOfOneCall(data.mesh->database, library));
    CorvaneDrawIt::SetWorkerThreadCount(1);
    for (std::size_t m = 0; m < lists.size(); ++m) {
        double lo = 1e20, hi = -1e20, foundLo, foundHi;
        ExactRange(*lists[m], corners, *values, lo, hi);
        data.meshsets[m]->GetResultRange(foundLo, foundHi);
        valid &=
            data.meshsets[m]->HasResultRange() && SameBits(lo, foundLo) && SameBits(hi, foundHi);
    }
    if (!valid) state.SkipWithError("the library's range is not the exact walk's");
}

// Which shapes a variant runs on.
const unsigned kTet = 1u << int(Shape::Tet), kHex = 1u << int(Shape::Hex),
               kTri = 1u << int(Shape::Tri);
const unsigned kEveryShape = kTet | kHex | kTri;

struct RegisteredVariant {
    RangeVariant variant;
    unsigned shapes;
    bool needsGmsh;
};

// The ideal mesh and threads on every shape; realistic numberings on the volume shapes, where
// values outgrow the caches first; capped values and shared meshsets on tetrahedra.
const RegisteredVariant kVariants[] = {
    {{"Ideal", RangeInput::Ideal, 1}, kEveryShape, false},
    {{"Threads2", RangeInput::Ideal, 2}, kEveryShape, false},
    {{"Threads4", RangeInput::Ideal, 4}, kEveryShape, false},
    {{"Renumbered", RangeInput::Renumbered, 1}, kTet | kHex, false},
    {{"RenumberedThreads4", RangeInput::Renumbered, 4}, kTet | kHex, false},
    {{"GmshDelaunay", RangeInput::GmshDelaunay, 1}, kTet | kHex, true},
    {{"GmshHxt", RangeInput::GmshHxt, 1}, kTet | kHex, true},
    {{"Capped", RangeInput::Capped, 1}, kTet, false},
    {{"CappedThreads4", RangeInput::Capped, 4}, kTet, false},
    {{"Shared", RangeInput::Shared, 1}, kTet, false},
};

}  // namespace

void RegisterRangeCases(Shape shape, std::size_t elementCount) {
    for (const RegisteredVariant& registered : kVariants) {
        if ((registered.shapes & (1u << int(shape))) == 0) continue;
        if (registered.needsGmsh && !GmshMeshesAvailable()) continue;
        const RangeVariant variant = registered.variant;
        benchmark::RegisterBenchmark(CaseName("Range", variant.name, shape, elementCount).c_str(),
                                     [shape, elementCount, variant](benchmark::State& state) {
                                         RangeCase(state, shape, elementCount, variant);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
}

}  // namespace corvane_bench
