// The model the running benchmark works on. Building a mesh of 10^7 elements takes seconds and
// gigabytes, so one model is kept at a time: the cases of one shape and size are registered
// together and share it, and the next shape or size replaces it.
#ifndef CORVANE_BENCH_MODELS_H
#define CORVANE_BENCH_MODELS_H

#include <cstddef>
#include <memory>

#include "support/HostMeshsets.h"
#include "support/StructuredMesh.h"

namespace corvane_bench {

// The meshset class of the meshset cases: an item type whose rules accept the bound result.
typedef HostKindMeshset RangeMeshset;
// The result it accepts (analysis code and result code) under the shell solver.
const int kAcceptedAnalysis = 1;
const int kAcceptedResult = 4;

struct Model {
    std::unique_ptr<StructuredMesh> mesh;
    // A meshset over all elements, built on first use.
    std::unique_ptr<RangeMeshset> meshset;
};

// The model of a shape and element count, built when it is not the one kept.
Model& ModelFor(Shape shape, std::size_t elementCount);
// Its meshset over all elements.
RangeMeshset& WholeMeshset(Model& model);

}  // namespace corvane_bench

#endif
