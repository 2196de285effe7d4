// The scene cases: a scene of 72 meshsets over all 36 item type codes that share the model's
// elements (two element intervals each), through the scene's own operations.
#include "Cases.h"
#include "Floors.h"
#include "Models.h"

namespace corvane_bench {

namespace {

int IgnoreProgress(int) { return 0; }

// Visits every meshset of the scene.
template <class Visit>
void ForEachMeshset(HostScene& scene, Visit visit) {
    for (int code = 0; code < HostScene::kItemTypeCodes; ++code) {
        for (int i = 0; i < scene.GetMeshsetCount(code); ++i) visit(*scene.GetMeshset(code, i));
    }
}

// Elements in the meshsets whose bound result is valid: those the range walk visits.
double WalkedElements(HostScene& scene) {
    std::size_t count = 0;
    ForEachMeshset(scene, [&](CorvaneDrawIt::CCorvaneMeshsetBasic& meshset) {
        if (!meshset.IsFunctionSupportable(CorvaneDrawIt::FunctionResultValid)) return;
        for (moab::EntityType type : kCollectedShapes) {
            count += meshset.GetConnectivityPtr(type)->size();
        }
    });
    return double(count);
}

// Nodes the scene's bounding box visits: each meshset's vertices.
double NodeVisits(HostScene& scene, const MeshDatabase& database) {
    std::size_t count = 0;
    ForEachMeshset(scene, [&](CorvaneDrawIt::CCorvaneMeshsetBasic& meshset) {
        count += database.VertexCount(meshset.GetMeshsetHandel());
    });
    return double(count);
}

// Runs the operation in the timed loop and reports elements, meshsets and the allocations of
// one more call.
template <class Operation>
void RunSceneOperation(benchmark::State& state, Model& model, std::size_t n, Operation operation) {
    for (auto _ : state) {
        operation();
        benchmark::ClobberMemory();
    }
    ReportElements(state, n);
    state.counters["meshsets"] = double(SceneOf(model).MeshsetCount());
    ReportAllocations(state, AllocationsOfOneCall(model.mesh->database, operation));
}

void SceneInitialize(benchmark::State& state, Shape shape, std::size_t n) {
    Model& model = ModelFor(shape, n);
    HostScene& scene = SceneOf(model);
    Nexil::SCorvaneNexilProgress progress{&IgnoreProgress};
    bool found = true;
    RunSceneOperation(state, model, n, [&] { found &= scene.Initialize(&progress); });
    if (!found) state.SkipWithError("Initialize found no meshset");
}

void SceneSetCurrentAnalysisResult(benchmark::State& state, Shape shape, std::size_t n) {
    Model& model = ModelFor(shape, n);
    HostScene& scene = SceneOf(model);
    std::vector<double>* values = &model.mesh->nodeValues;
    bool valid = true;
    RunSceneOperation(state, model, n, [&] {
        valid &=
            scene.SetCurrentAnalysisResult(1, kAcceptedAnalysis, kAcceptedResult, 0, values, false);
    });
    state.counters["walked_elements"] = WalkedElements(scene);
    if (!valid) state.SkipWithError("no meshset accepted the result");
}

void SceneGetResultRange(benchmark::State& state, Shape shape, std::size_t n) {
    Model& model = ModelFor(shape, n);
    HostScene& scene = SceneOf(model);
    scene.SetCurrentAnalysisResult(1, kAcceptedAnalysis, kAcceptedResult, 0,
                                   &model.mesh->nodeValues, false);
    double lo = 0.0, hi = 0.0;
    bool found = true;
    RunSceneOperation(state, model, n, [&] {
        found &= scene.GetResultRange(lo, hi);
        benchmark::DoNotOptimize(lo);
        benchmark::DoNotOptimize(hi);
    });
    if (!found || !(lo <= hi)) state.SkipWithError("the scene found no range");
}

void SceneBBox(benchmark::State& state, Shape shape, std::size_t n) {
    Model& model = ModelFor(shape, n);
    HostScene& scene = SceneOf(model);
    double box[6];
    bool found = true;
    RunSceneOperation(state, model, n, [&] {
        scene.UpdateBBox();
        found &= scene.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
        benchmark::DoNotOptimize(box);
    });
    state.counters["nodes"] = NodeVisits(scene, model.mesh->database);
    // Every meshset is visible and together they hold every element, so the scene's box is the
    // box of the whole model.
    double lo[3], hi[3];
    BBoxFloor(&model.mesh->database, model.mesh->wholeMeshset, lo, hi);
    for (int axis = 0; axis < 3; ++axis) {
        found &= box[2 * axis] == lo[axis] && box[2 * axis + 1] == hi[axis];
    }
    if (!found) state.SkipWithError("the scene's box is not the model's");
}

typedef void (*CaseFn)(benchmark::State&, Shape, std::size_t);

struct SceneCase {
    const char* variant;
    CaseFn run;
};

const SceneCase kSceneCases[] = {
    {"Initialize", SceneInitialize},
    {"SetCurrentAnalysisResult", SceneSetCurrentAnalysisResult},
    {"GetResultRange", SceneGetResultRange},
    {"UpdateBBox+GetBBox", SceneBBox},
};

}  // namespace

void RegisterSceneCases(Shape shape, std::size_t elementCount) {
    for (const SceneCase& c : kSceneCases) {
        CaseFn run = c.run;
        benchmark::RegisterBenchmark(CaseName("Scene", c.variant, shape, elementCount).c_str(),
                                     [run, shape, elementCount](benchmark::State& state) {
                                         run(state, shape, elementCount);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace corvane_bench
