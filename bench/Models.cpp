/*
 * Keeps one benchmark model in a file-wide variable and fills in its parts when they are first
 * asked for. ModelFor comes first and provides the structured mesh; the other accessors take the
 * model it returns and build a meshset, a scene or a range input over that mesh. Those parts hold
 * pointers into the mesh or its database, so they are dropped before it. A reference handed out
 * earlier dangles once its part is replaced.
 */
#include "Models.h"

#include "Floors.h"

#include <limits>
#include <random>

#include "support/GmshMesh.h"

namespace corvane_bench {

namespace {

Model g_model;

// Returns 0 when the lookup writes no handle, which RangeDataOf takes as "not there yet".
unsigned int FindsMeshset(MeshDatabase& db, int itemTypeCode, int childId) {
    unsigned int handle = 0;
    db.FindMeshsetHandle(itemTypeCode, childId, &handle);
    return handle;
}

}  // namespace

Model& ModelFor(Shape shape, std::size_t elementCount) {
    if (!g_model.mesh || g_model.mesh->shape != shape ||
        g_model.mesh->elementCount != elementCount) {
        // Release the old model before the new one is built, so that two never coexist.
        g_model.range.reset();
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
        // The scene is reset only together with the mesh, so these meshsets are added once to each
        // database.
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

namespace {

// Child ids of the shared-values meshsets.
const int kSharedFirstChildId = 301;

// 0.1 % of the nodes get a value at or above the cap, another 0.1 % NaN, spread at random.
void CapAndSpoil(std::vector<double>& values) {
    const double capped[] = {kValueCap, 1e12, std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(1225);
    // Needs at least one value: on an empty vector size() - 1 would wrap around.
    std::uniform_int_distribution<std::size_t> node(0, values.size() - 1);
    // For 1000 values this gives 2 draws of each kind. Draws can repeat a node, and a NaN can
    // replace a capped value, so the counts are upper limits.
    const std::size_t each = values.size() / 1000 + 1;
    for (std::size_t i = 0; i < each; ++i) values[node(random)] = capped[i % 3];
    for (std::size_t i = 0; i < each; ++i) {
        values[node(random)] = std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace

RangeData& RangeDataOf(Model& model, RangeInput input) {
    if (model.range && model.range->input == input) return *model.range;
    model.range.reset();
    std::unique_ptr<RangeData> data(new RangeData);
    data->input = input;
    data->mesh = model.mesh.get();
    if (input == RangeInput::Renumbered) {
        data->ownMesh = RenumberedMesh(*model.mesh, RandomNodeNumbers(*model.mesh));
        data->mesh = data->ownMesh.get();
    } else if (input == RangeInput::GmshDelaunay || input == RangeInput::GmshHxt) {
        // gmsh's own model while it meshes or reads 10^7 elements takes gigabytes: the
        // structured model goes first (the next case that needs it builds it again).
        const Shape shape = model.mesh->shape;
        // Shape and count are copied out because the mesh that holds them is released below.
        const std::size_t elementCount = model.mesh->elementCount;
        model.scene.reset();
        model.meshset.reset();
        model.mesh.reset();
        data->ownMesh = GmshMesh(
            input == RangeInput::GmshDelaunay ? GmshAlgorithm::Delaunay : GmshAlgorithm::Hxt, shape,
            elementCount);
        data->mesh = data->ownMesh.get();
        // The entry is kept with a null mesh and no values or meshsets; RangeCase tests for that
        // and skips the case.
        if (!data->mesh) {
            model.range = std::move(data);
            return *model.range;
        }
    }
    // A copy, so that capping leaves the mesh's own nodeValues clean for the comparison walk in
    // RangeCase.
    data->values = data->mesh->nodeValues;
    if (input == RangeInput::Capped) CapAndSpoil(data->values);
    MeshDatabase& db = data->mesh->database;
    if (input == RangeInput::Shared) {
        // Consecutive slabs of the elements, one meshset each, as the parts of one model.
        const moab::EntityType type = EntityTypeOf(data->mesh->shape);
        const std::size_t n = data->mesh->elementCount;
        for (int m = 0; m < kSharedMeshsets; ++m) {
            // Element ids start at 1 and end is exclusive. With 1003 elements and 8 meshsets, slab
            // 0 holds ids 1 to 125, slab 1 ids 126 to 250 and slab 7 ids 878 to 1003, with no gap
            // or overlap.
            const std::size_t first = 1 + n * m / kSharedMeshsets;
            const std::size_t end = 1 + n * (m + 1) / kSharedMeshsets;
            std::vector<MeshDatabase::Interval> slab;
            // With fewer elements than meshsets some slabs are empty, and end - 1 would then lie
            // before first.
            if (first < end) {
                slab.push_back({MakeHandle(type, static_cast<unsigned int>(first)),
                                MakeHandle(type, static_cast<unsigned int>(end - 1))});
            }
            const int child = kSharedFirstChildId + m;
            // Meshsets added here stay in the mesh's database after the range data is dropped, so
            // a later request for the shared input finds them.
            if (FindsMeshset(db, StructuredMesh::kWholeItemTypeCode, child) == 0) {
                db.AddMeshset(StructuredMesh::kWholeItemTypeCode, child, slab);
            }
            data->meshsets.emplace_back(new RangeMeshset(&db, child));
        }
    } else {
        data->meshsets.emplace_back(new RangeMeshset(&db, StructuredMesh::kWholeChildId));
    }
    model.range = std::move(data);
    return *model.range;
}

}  // namespace corvane_bench
