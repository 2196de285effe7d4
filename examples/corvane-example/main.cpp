// corvane-example: a small viewer host on CorvaneDrawIt, from start-up to drawing.
//
// It builds a moulding model in its own mesh database (a part, a cold runner and a cooling
// channel), creates one meshset object per item, lets the scene initialise them with a progress
// report, selects a result for the whole model and prints what the library worked out: the
// scene's value range, support flags and bounding box, and per meshset its box, value range,
// function-support table and the drawing primitives its two pipelines run.
#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ExampleMeshDatabase.h"
#include "ExampleMeshset.h"
#include "ExampleScene.h"

using namespace CorvaneDrawIt;
using example::ExampleMeshDatabase;
using example::ExampleMeshset;
using example::ExampleScene;

namespace {

// ---- The model ----

// Adds elements of one shape to a meshset, one list of node handles per element.
void AddElements(ExampleMeshDatabase& db, unsigned int meshset, moab::EntityType type,
                 const std::vector<std::vector<unsigned int>>& elements) {
    for (const std::vector<unsigned int>& nodes : elements) db.AddElement(meshset, type, nodes);
}

// A 10 x 10 x 2 mm plate (one hex) with a roof (two tets) and a tab (two tris),
// fed by a runner strip (two quads) from x = -20, above a cooling channel (one hex). Units: mm.
void BuildModel(ExampleMeshDatabase& db) {
    const double xyz[][3] = {
        {0, 0, 0},   {10, 0, 0},  {10, 10, 0}, {0, 10, 0},   // 1-4   plate, bottom
        {0, 0, 2},   {10, 0, 2},  {10, 10, 2}, {0, 10, 2},   // 5-8   plate, top
        {5, 5, 4},   {15, 5, 1},                             // 9-10  roof ridge, tab tip
        {-10, 4, 1}, {0, 4, 1},   {0, 6, 1},   {-10, 6, 1},  // 11-14 runner
        {-20, 4, 1}, {-20, 6, 1},                            // 15-16 runner inlet
        {-5, 4, -4}, {15, 4, -4}, {15, 6, -4}, {-5, 6, -4},  // 17-20 channel, bottom
        {-5, 4, -2}, {15, 4, -2}, {15, 6, -2}, {-5, 6, -2},  // 21-24 channel, top
    };
    for (const double* p : xyz) db.AddNode(p[0], p[1], p[2]);

    // Item type codes come with the classes; the child id tells meshsets of one type apart.
    const unsigned int part =
        db.AddMeshset(CCorvanePlastic::kItemTypeCode, 0, "PP copolymer, 20% talc");
    AddElements(db, part, moab::MBHEX, {{1, 2, 3, 4, 5, 6, 7, 8}});
    AddElements(db, part, moab::MBTET, {{5, 6, 7, 9}, {5, 7, 8, 9}});
    AddElements(db, part, moab::MBTRI, {{2, 10, 3}, {6, 10, 7}});

    const unsigned int runner =
        db.AddMeshset(CCorvaneColdRunner::kItemTypeCode, 0, "PP copolymer, 20% talc");
    AddElements(db, runner, moab::MBQUAD, {{15, 11, 14, 16}, {11, 12, 13, 14}});

    const unsigned int channel =
        db.AddMeshset(CCorvaneCoolantChannel::kItemTypeCode, 0, "water, 40 C");
    AddElements(db, channel, moab::MBHEX, {{17, 18, 19, 20, 21, 22, 23, 24}});

    // The user once chose an orange runner: a colour already in the host's store wins over the
    // item type's default when the meshset's SetAttribute runs.
    db.StoreColor(runner, CCorvaneMeshsetBasic::kColorModel, example::PackColor(255, 160, 0, 255));
}

// One result value per node, at index handle - 1: here a made-up fill time in seconds that
// grows with the distance from the runner inlet at (-20, 5, 1).
std::vector<double> FillTimes(const ExampleMeshDatabase& db) {
    std::vector<double> values;
    for (unsigned int h = 1; h <= static_cast<unsigned int>(db.NodeCount()); ++h) {
        const std::array<double, 3>& p = db.Node(h);
        const double dx = p[0] + 20, dy = p[1] - 5, dz = p[2] - 1;
        values.push_back(0.05 * std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    return values;
}

// ---- Printing ----

// The progress callback of Initialize: a plain function taking a percentage.
int PrintProgress(int percentage) {
    static int reports = 0;
    if (percentage == 0) {
        reports = 0;
        std::printf("  progress [");
    }
    ++reports;
    std::printf("%s", percentage == 100 ? "] 100%" : "#");
    if (percentage == 100) std::printf(" (%d reports)\n", reports);
    std::fflush(stdout);
    return 0;  // ignored by the library
}

const char* YesNo(bool b) { return b ? "yes" : "no"; }

void PrintBox(const char* label, const double (&box)[6]) {
    std::printf("  %-14s x [%g, %g]  y [%g, %g]  z [%g, %g]\n", label, box[0], box[1], box[2],
                box[3], box[4], box[5]);
}

// The library's names of the support entries and representations, indexed by their values.
#define EXAMPLE_NAME(value, name) name,
const char* const kSupportNames[] = {CORVANE_DRAWIT_SUPPORT_ENTRIES(EXAMPLE_NAME)};
const char* const kRepresentationNames[] = {CORVANE_DRAWIT_REPRESENTATIONS(EXAMPLE_NAME)};
#undef EXAMPLE_NAME

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out.empty() ? "(nothing)" : out;
}

template <class Item>
void PrintMeshset(ExampleMeshset<Item>& m) {
    std::printf("\n%s: item type %d, child %d, handle 0x%08x\n", m.Label().c_str(),
                m.GetMeshsetId(), m.GetChildId(), m.GetMeshsetHandel());

    std::string material;
    m.GetMaterialInfo(material);
    unsigned char r, g, b;
    m.GetModelColor(r, g, b);
    std::printf("  %-14s %s\n  %-14s (%d, %d, %d), visible: %s\n", "material", material.c_str(),
                "model colour", r, g, b, YesNo(m.GetVisibility()));

    // The connectivity lists the constructor extracted: one pointer per element, by shape.
    std::vector<std::string> counts;
#define EXAMPLE_COUNT_SHAPE(Shape, type, corners)              \
    if (const size_t n = m.GetConnectivityPtr(type)->size()) { \
        counts.push_back(std::to_string(n) + " " + #Shape);    \
    }
    CORVANE_DRAWIT_ELEMENT_SHAPES(EXAMPLE_COUNT_SHAPE)
#undef EXAMPLE_COUNT_SHAPE
    std::printf("  %-14s %s\n", "elements", Join(counts).c_str());

    double box[6];
    m.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    PrintBox("bounding box", box);

    double lo, hi;
    const bool valid = m.GetResultRange(lo, hi);
    std::printf("  %-14s [%g, %g], result %s here\n", "value range", lo, hi,
                valid ? "valid" : "not valid");

    // The function-support table for the bound result, three entries a line.
    for (int entry = 0; entry < kFunctionSupportCount; ++entry) {
        const bool on = m.IsFunctionSupportable(static_cast<eFunctionSupportTable>(entry));
        if (entry % 3 == 0) std::printf("  %-14s", entry == 0 ? "support table" : "");
        if (entry % 3 == 2) {
            std::printf(" %-20s %s\n", kSupportNames[entry], YesNo(on));
        } else {
            std::printf(" %-20s %-3s", kSupportNames[entry], YesNo(on));
        }
    }

    // What drawing the meshset runs: the representation the scene chose, and the primitives
    // of the pipeline pair the library picked for it.
    eRepresentation representation;
    m.GetRepresentation(representation);
    const bool named = representation >= 0 && representation <= RepresentationModelOutline;
    std::printf("  %-14s %s\n", "representation",
                named ? kRepresentationNames[representation] : "none (draws nothing)");
    std::printf("  %-14s %s\n  %-14s %s\n", "IM pipeline", Join(m.DrawIM()).c_str(), "GPU pipeline",
                Join(m.DrawGPU()).c_str());
}

}  // namespace

int main() {
    // 1. The host's database, and one meshset object per meshset in it. The constructors find
    //    the meshsets' handles and read their element connectivity.
    ExampleMeshDatabase db;
    BuildModel(db);
    ExampleMeshset<CCorvanePlastic> part("part", &db, 0);
    ExampleMeshset<CCorvaneColdRunner> runner("cold runner", &db, 0);
    ExampleMeshset<CCorvaneCoolantChannel> channel("coolant channel", &db, 0);

    // 2. Each item type's default colours and visibility, reconciled with the host's store.
    part.SetAttribute();
    runner.SetAttribute();
    channel.SetAttribute();

    // 3. The scene: Initialize hands every meshset the solver of the settings record and runs
    //    its InitializeMeshset hook, reporting progress as it goes through the item types.
    std::printf("Initialising the scene\n");
    ExampleScene scene(&db);
    scene.Add(&part);
    scene.Add(&runner);
    scene.Add(&channel);
    Nexil::SCorvaneNexilProgress progress = {&PrintProgress};
    const bool found = scene.Initialize(&progress);
    std::printf("  found meshsets: %s, solver type %d, hooks run: %d\n", YesNo(found),
                static_cast<int>(scene.GetSolverType()),
                part.InitializeCalls() + runner.InitializeCalls() + channel.InitializeCalls());

    // Coolant channels start hidden; show this one (the scene notifies the change).
    std::printf("\nShowing the coolant channel\n");
    scene.SetVisibility(CCorvaneCoolantChannel::kItemTypeCode, 0, true);

    // 4. Select a result for the whole model: analysis 1, result 4, one value per node. Every
    //    meshset switches to a result representation and checks whether it can show it.
    std::vector<double> values = FillTimes(db);
    std::printf("\nSelecting analysis 1, result 4\n");
    const bool shown = scene.SetCurrentAnalysisResult(1, 1, 4, 0, &values, false);

    // 5. What the scene reports for the selection.
    double lo, hi;
    const bool hasRange = scene.GetResultRange(lo, hi);
    std::printf("  %-14s %s\n  %-14s [%g, %g], found: %s\n", "shown by any", YesNo(shown),
                "value range", lo, hi, YesNo(hasRange));
    std::printf("  %-14s result valid %s, analysis item %s\n", "flags",
                YesNo(scene.IsResultValid()), YesNo(scene.IsAnalysisItem()));
    std::printf("  %-14s clipping %s, slicing %s, iso-surface %s\n", "tools",
                YesNo(scene.IsSupportClipping()), YesNo(scene.IsSupportSlicing()),
                YesNo(scene.IsSupportIsoSurface()));
    scene.UpdateBBox();  // every meshset recomputes its box from the node coordinates
    double box[6];
    const bool hasBox = scene.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    PrintBox(hasBox ? "bounding box" : "no box (unit)", box);

    // 6. Per meshset, and what drawing it would run.
    PrintMeshset(part);
    PrintMeshset(runner);
    PrintMeshset(channel);

    // 7. A colour chosen in the viewer's dialog: the scene passes it to the meshset at
    //    (item type code, index), which writes it through to the host's colour store.
    std::printf("\nColouring the part\n");
    scene.SetModelColor(CCorvanePlastic::kItemTypeCode, 0, 200, 40, 40);
    unsigned int packed = 0;
    db.GetMeshsetColor(part.GetMeshsetHandel(), CCorvaneMeshsetBasic::kColorModel, &packed);
    std::printf("  %-14s 0x%08x (alpha, blue, green, red), scene modified: %s\n", "stored colour",
                packed, YesNo(scene.IsModified()));

    // 8. Transparency: the scene tells the host its alpha while the host's switch is on; the
    //    host hands it to its meshsets, which then choose their transparent pipelines.
    std::printf("\nMaking the model transparent\n");
    scene.SetTransparencySwitch(true);
    scene.SetDrawItAlphaLevel(CCorvaneDrawIt::TransparencyMedium);
    std::printf("  %-14s %s\n  %-14s %s\n", "IM pipeline", Join(part.DrawIM()).c_str(),
                "GPU pipeline", Join(part.DrawGPU()).c_str());
    return 0;
}
