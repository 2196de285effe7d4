#include "Models.h"

namespace corvane_bench {

namespace {

Model g_model;

}  // namespace

Model& ModelFor(Shape shape, std::size_t elementCount) {
    if (!g_model.mesh || g_model.mesh->shape != shape ||
        g_model.mesh->elementCount != elementCount) {
        // Release the old model before the new one is built, so that two never coexist.
        g_model.scene.reset();
        g_model.meshset.reset();
        g_model.mesh.reset();
        g_model.mesh = BuildStructuredMesh(shape, elementCount);
    }
    return g_model;
}

RangeMeshset& WholeMeshset(Model& model) {
    if (!model.meshset) {
        model.meshset.reset(new RangeMeshset(&model.mesh->database, StructuredMesh::kWholeChildId));
    }
    return *model.meshset;
}

HostScene& SceneOf(Model& model) {
    if (!model.scene) {
        AddSceneMeshsets(*model.mesh, kSceneMeshsetsPerCode);
        model.scene.reset(new HostScene(&model.mesh->database));
        for (int code = 0; code < HostScene::kItemTypeCodes; ++code) {
            for (int child = 0; child < kSceneMeshsetsPerCode; ++child) {
                model.scene->AddMeshset(code, kSceneFirstChildId + child);
            }
        }
        Nexil::SCorvaneNexilProgress progress{nullptr};
        model.scene->Initialize(&progress);
    }
    return *model.scene;
}

}  // namespace corvane_bench
