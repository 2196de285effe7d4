// The host of the README's walkthrough, whole: a mesh database holding one tetrahedron, the part
// meshset on it, a scene, a result selection and the bounding box, each checked against what the
// library must answer. The packaging tests build it through the installed CMake package, through
// pkg-config and as a host that embeds the repository, and run it; the README quotes the parts
// between the [walkthrough ...] markers, and a test keeps the two the same.
#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// [walkthrough database]
// The host's mesh database behind the library's interface: four nodes (handles 1 to 4) and one
// tetrahedron in one meshset, with MOAB's handle layout (entity type in the top four bits).
class TetDatabase : public Nexil::CCorvaneInterface {
public:
    static constexpr unsigned int kMeshset = CorvaneDrawIt::MakeHandle(moab::MBENTITYSET, 1);
    static constexpr unsigned int kTet = CorvaneDrawIt::MakeHandle(moab::MBTET, 1);

    int GetNodeCoordinates(const unsigned int* nodes, int count, double* xyz) override {
        for (int i = 0; i < count; ++i) {
            const bool known = nodes[i] >= 1 && nodes[i] <= 4;
            for (int axis = 0; axis < 3; ++axis) {
                xyz[3 * i + axis] = known ? m_xyz[nodes[i] - 1][axis] : 0.0;
            }
        }
        return 0;
    }
    int GetElementNodes(unsigned int element, const unsigned int*& nodes, int& count, bool,
                        std::vector<unsigned int>*) override {
        if (element != kTet) return 1;
        nodes = m_tetNodes;  // stays valid as long as the database
        count = 4;
        return 0;
    }
    int GetEntitiesOfType(unsigned int meshset, moab::EntityType type, moab::Range& entities,
                          bool) override {
        if (meshset != kMeshset) return 1;  // also handle 0: nothing
        if (type == moab::MBVERTEX) entities.insert(1, 4);
        if (type == moab::MBTET) entities.insert(kTet);
        return 0;
    }
    int FindMeshsetHandle(int itemTypeCode, int childId, unsigned int* meshset) override {
        const bool part = itemTypeCode == CorvaneDrawIt::CCorvanePlastic::kItemTypeCode;
        *meshset = part && childId == 0 ? kMeshset : 0;
        return 0;
    }
    int SetMeshsetColor(unsigned int, int, unsigned int) override { return 0; }
    bool GetMeshsetColor(unsigned int, int, unsigned int*) override { return false; }
    int GetMeshsetMaterialInfo(unsigned int, std::string* material) override {
        *material = "PP copolymer";
        return 0;
    }
    const Nexil::SCorvaneNexilSettings* GetSettings() override { return &m_settings; }

private:
    const double m_xyz[4][3] = {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {0, 0, 2}};
    const unsigned int m_tetNodes[4] = {1, 2, 3, 4};
    Nexil::SCorvaneNexilSettings m_settings = {};  // solver kind 0 (shell), threshold 0
};
// [/walkthrough database]

// [walkthrough classes]
// One class per item type shown, derived from the library's item-type class.
class ViewerPlastic : public CorvaneDrawIt::CCorvanePlastic {
public:
    using CCorvanePlastic::CCorvanePlastic;  // (Nexil::CCorvaneInterface*, int childId)
    CORVANE_MESHSET_HOST_SLOTS()
public:
    void InitializeMeshset() override { ++initializeCalls; }  // once, from scene.Initialize
    void ApplyVectorComponent(std::vector<double>*, CorvaneDrawIt::eVectroComponent) override {}
    void ApplyColorMapping(bool, unsigned char) override {}
    void Draw() { (this->*m_pipelineIM)(); }  // runs the primitives the library chose

    int initializeCalls = 0;
    std::string drawn;  // the primitives the last Draw ran

protected:
    // The eleven primitives the pipelines call: a viewer issues its draw calls here, reading the
    // connectivity lists (GetConnectivityPtr), the colours and the bound result values.
    void DrawShadingIM() override { drawn += "ShadingIM "; }
    void DrawShadingTIM() override { drawn += "ShadingTIM "; }
    void DrawShadingGPU() override { drawn += "ShadingGPU "; }
    void DrawWireframeIM() override { drawn += "WireframeIM "; }
    void DrawWireframeGPU() override { drawn += "WireframeGPU "; }
    void DrawNodeIM() override { drawn += "NodeIM "; }
    void DrawNodeGPU() override { drawn += "NodeGPU "; }
    void DrawWireframeOverlayIM() override { drawn += "WireframeOverlayIM "; }
    void DrawWireframeOverlayGPU() override { drawn += "WireframeOverlayGPU "; }
    void DrawFeatureEdgeIM() override { drawn += "FeatureEdgeIM "; }
    void DrawFeatureEdgeGPU() override { drawn += "FeatureEdgeGPU "; }
};

// The scene stores no meshsets: it asks the host for them by item type code (0 to 35) and index.
class ViewerScene : public CorvaneDrawIt::CCorvaneDrawIt {
public:
    ViewerScene(Nexil::CCorvaneInterface* database, ViewerPlastic* part)
        : CCorvaneDrawIt(database), m_part(part) {}
    CORVANE_SCENE_HOST_SLOTS()
public:
    int GetMeshsetCount(int itemTypeCode) override {
        return itemTypeCode == ViewerPlastic::kItemTypeCode ? 1 : 0;
    }
    CorvaneDrawIt::CCorvaneMeshsetBasic* GetMeshset(int itemTypeCode, int index) override {
        return itemTypeCode == ViewerPlastic::kItemTypeCode && index == 0 ? m_part : nullptr;
    }
    void ApplyDrawItAlpha(unsigned char) override {}
    void OnSceneChanged() override {}  // a viewer redraws here

private:
    ViewerPlastic* m_part;
};

// The progress callback of Initialize: a percentage from 0 to 100 (a viewer moves its bar).
int g_lastProgress = -1;
int Progress(int percentage) {
    g_lastProgress = percentage;
    return 0;  // ignored by the library
}
// [/walkthrough classes]

bool Check(bool ok, const char* what) {
    std::printf("consumer: %-44s %s\n", what, ok ? "ok" : "FAILED");
    return ok;
}

}  // namespace

int main() {
    // [walkthrough start-up]
    TetDatabase database;
    ViewerPlastic part(&database, 0);  // finds its meshset handle, reads the connectivity
    part.SetAttribute();               // the item type's default colours and visibility
    ViewerScene scene(&database, &part);
    Nexil::SCorvaneNexilProgress progress = {&Progress};
    const bool found = scene.Initialize(&progress);  // runs each InitializeMeshset

    // A result for the whole model (scope 1): analysis 1, result 4, one value per node at
    // index handle - 1.
    std::vector<double> values = {0.5, 1.0, 1.5, 2.0};
    scene.SetCurrentAnalysisResult(1, 1, 4, 0, &values, false);
    double lo = 0, hi = 0;
    const bool hasRange = scene.GetResultRange(lo, hi);

    // The boxes are computed by UpdateBBox; GetBBox only reports them (before UpdateBBox, every
    // meshset holds the unit box that SetAttribute set).
    scene.UpdateBBox();
    double box[6];
    scene.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);

    part.Draw();  // through the immediate-mode pipeline the library chose
    // [/walkthrough start-up]

    bool ok = Check(found && part.initializeCalls == 1, "scene initialised, hook run once");
    ok &= Check(g_lastProgress == 100, "progress reported up to 100%");
    ok &= Check(part.GetMeshsetHandel() == TetDatabase::kMeshset, "meshset handle found");
    ok &= Check(part.GetConnectivityPtr(moab::MBTET)->size() == 1, "one tetrahedron read");
    ok &= Check(hasRange && lo == 0.5 && hi == 2.0, "value range [0.5, 2]");
    ok &= Check(
        box[0] == 0 && box[1] == 4 && box[2] == 0 && box[3] == 3 && box[4] == 0 && box[5] == 2,
        "bounding box [0, 4] x [0, 3] x [0, 2]");
    ok &= Check(!part.drawn.empty(), ("drew: " + part.drawn).c_str());
    std::printf("consumer: %s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
