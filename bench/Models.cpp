#include "Models.h"

namespace corvane_bench {

namespace {

Model g_model;

}  // namespace

Model& ModelFor(Shape shape, std::size_t elementCount) {
    if (!g_model.mesh || g_model.mesh->shape != shape ||
        g_model.mesh->elementCount != elementCount) {
        // Release the old model before the new one is built, so that two never coexist.
        g_model.meshset.reset();
        g_model.mesh.reset();
        g_model.mesh = BuildStructuredMesh(shape, elementCount);
    }
    return g_model;
}

RangeMeshset& WholeMeshset(Model& model) {
    if (!model.meshset) {
        model.meshset.reset(new RangeMeshset(&model.mesh->database,
                                             StructuredMesh::kWholeItemTypeCode,
                                             StructuredMesh::kWholeChildId));
    }
    return *model.meshset;
}

}  // namespace corvane_bench
