// The model the running benchmark works on. Building a mesh of 10^7 elements takes seconds and
// gigabytes, so one model is kept at a time: the cases of one shape and size are registered
// together and share it, and the next shape or size replaces it.
#ifndef CORVANE_BENCH_MODELS_H
#define CORVANE_BENCH_MODELS_H

#include <cstddef>
#include <memory>

#include "support/HostMeshsets.h"
#include "support/HostScene.h"
#include "support/StructuredMesh.h"

namespace corvane_bench {

// The meshset class of the meshset cases: the part plastic, whose shell rules accept the
// result below, so that binding it runs the value-range walk.
typedef HostItem<CorvaneDrawIt::CCorvanePlastic> RangeMeshset;
static_assert(CorvaneDrawIt::CCorvanePlastic::kItemTypeCode == StructuredMesh::kWholeItemTypeCode,
              "the whole-mesh meshset is a part plastic");
const int kAcceptedAnalysis = 1;
const int kAcceptedResult = 4;

// Meshsets per item type code in the scene cases: 72 meshsets in all.
const int kSceneMeshsetsPerCode = 2;

// What a value-range case walks: the ideal mesh, one of its realistic variants (randomly
// renumbered nodes, capped and NaN values), its elements cut among several meshsets that share
// one values vector, or a mesh of about as many elements made by gmsh's Delaunay or HXT.
enum class RangeInput { Ideal, Renumbered, GmshDelaunay, GmshHxt, Capped, Shared };
const int kSharedMeshsets = 8;

struct RangeData {
    RangeInput input;
    std::unique_ptr<StructuredMesh> ownMesh;  // a renumbered copy or a gmsh mesh
    StructuredMesh* mesh;                     // the mesh walked; null when gmsh made none
    std::vector<double> values;               // the values bound
    std::vector<std::unique_ptr<RangeMeshset>> meshsets;
};

struct Model {
    std::unique_ptr<StructuredMesh> mesh;
    // A meshset over all elements, built on first use.
    std::unique_ptr<RangeMeshset> meshset;
    // A scene of meshsets over all 36 item type codes that share the elements, built on first
    // use and initialised (Initialize) once.
    std::unique_ptr<HostScene> scene;
    // The data of the last value-range input asked for.
    std::unique_ptr<RangeData> range;
};

// The model of a shape and element count, built when it is not the one kept.
Model& ModelFor(Shape shape, std::size_t elementCount);
// Its meshset over all elements.
RangeMeshset& WholeMeshset(Model& model);
// Its scene.
HostScene& SceneOf(Model& model);
// The data of a value-range input over the model, built when it is not the one kept. A gmsh
// input releases the model's structured mesh, meshset and scene first (ModelFor builds them
// again when asked).
RangeData& RangeDataOf(Model& model, RangeInput input);

}  // namespace corvane_bench

#endif
