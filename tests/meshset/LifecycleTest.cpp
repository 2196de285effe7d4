/*
 * Checks a meshset's attributes from construction to copying: what each constructor sets, how
 * setters pass colours to the host, and how UpdateDefaultAttribute settles differences between the
 * two sides. The meshset keeps its own copy of each attribute, and the host database logs every
 * call so that tests can see which ones were sent. Tests call ResetLog once the setup is done,
 * because construction itself queries the host. Pipeline names serve as evidence of when the
 * choice of drawing routine was made again.
 */
#include <gtest/gtest.h>

#include <string>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

struct Rgb {
    unsigned char r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
// The casts make a failed comparison print numbers, since a stream would write unsigned char
// values as characters.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
// The colour starts as black, so an index the meshset doesn't accept would read as (0, 0, 0).
Rgb ColorOf(const CCorvaneMeshsetBasic& m, int index) {
    Rgb c{0, 0, 0};
    m.GetColorByIndex(index, c.r, c.g, c.b);
    return c;
}

class Lifecycle : public MeshsetFixture {};

TEST_F(Lifecycle, MainConstructorStartsFromTheDocumentedAttributes) {
    AddTri(1, 2, 3);
    TestMeshset m(&db, 3, 0);
    EXPECT_EQ(m.GetMeshsetId(), 3);
    EXPECT_EQ(m.GetChildId(), 0);
    EXPECT_EQ(m.GetMeshsetHandel(), handle);
    eRepresentation rep;
    m.GetRepresentation(rep);
    EXPECT_EQ(rep, RepresentationShading);
    eModelOutline outline;
    m.GetResultModelOutline(outline);
    EXPECT_EQ(outline, ModelOutlineFeatureEdge);
    // The positions are the colour indices: model, node, edge, feature edge, boundary edge, normal
    // vector and bounding box.
    const Rgb expected[7] = {{255, 255, 198}, {138, 0, 0},    {0, 128, 192}, {128, 128, 128},
                             {255, 255, 0},   {255, 100, 30}, {255, 0, 0}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ColorOf(m, i), expected[i]) << "colour " << i;
    unsigned char a = 0;
    m.GetDrawItAlpha(a);
    EXPECT_EQ(a, 255);
    m.GetMeshsetAlpha(a);
    EXPECT_EQ(a, 255);
    EXPECT_TRUE(m.GetVisibility());
    EXPECT_TRUE(m.GetDrawFeatureEdge());
    EXPECT_TRUE(m.GetDrawBBox());
    EXPECT_FALSE(m.GetDrawAxis());
    EXPECT_TRUE(m.GetShowTips());
    EXPECT_EQ(m.GetAverageEdgeLength(), -1.0);
    // The text is filled beforehand to show that the getter overwrites it even when there is no
    // material.
    std::string text = "stale";
    m.GetMaterialInfo(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(m.GetResultValuePtr(), nullptr);
    // No function counts as supported until the support table is computed, which construction does
    // not do.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(m.IsFunctionSupportable(eFunctionSupportTable(i)));
    EXPECT_EQ(m.GetSolverType(), DrawItSolverShell);
    // Starting from -1 shows that the zeros below were written by the getter.
    int analysis = -1, result = -1, qualifier = -1;
    m.GetCurrentAnalysisResult(analysis, result, qualifier);
    EXPECT_EQ(analysis, 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(qualifier, 0);
    EXPECT_EQ(m.m_resultScope, 1);
    double box[6];
    m.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    EXPECT_EQ(std::vector<double>(box, box + 6), (std::vector<double>{0, 1, 0, 1, 0, 1}));
    // The getter reports that there is no range, yet it still overwrites both outputs with 0.
    double lo = 9, hi = 9;
    EXPECT_FALSE(m.GetResultRange(lo, hi));
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 0.0);
    EXPECT_FALSE(m.HasResultRange());
    EXPECT_EQ(m.GetConnectivityPtr(moab::MBTRI)->size(), 1u);
    EXPECT_EQ(m.PipelineNameIM(), "PipelineShadingIM");
    EXPECT_EQ(m.PipelineNameGPU(), "PipelineShadingGPU");
    // The constructor asks for the handle and the connectivity, and reconciles nothing.
    EXPECT_EQ(db.calls.findMeshsetHandle, 1);
    EXPECT_EQ(db.calls.getMeshsetColor, 0);
    EXPECT_EQ(db.calls.setMeshsetColor, 0);
    EXPECT_EQ(db.calls.getMeshsetMaterialInfo, 0);
}

TEST_F(Lifecycle, UnknownMeshsetGetsHandleZeroAndNoElements) {
    TestMeshset m(&db, 5, 9);
    EXPECT_EQ(m.GetMeshsetHandel(), 0u);
    // Handle 0 stops the element queries before they reach the host, while the choice of pipeline
    // still takes place.
    EXPECT_EQ(db.calls.getEntitiesOfType, 0);
    EXPECT_EQ(m.PipelineNameIM(), "PipelineShadingIM");
}

TEST(LifecycleWithoutHost, NullInterfaceMakesNoHostCallAndStillChoosesShading) {
    TestMeshset m(nullptr, 3, 2);
    EXPECT_EQ(m.GetMeshsetHandel(), 0u);
    EXPECT_EQ(m.GetMeshsetId(), 3);
    EXPECT_EQ(m.GetChildId(), 2);
    EXPECT_EQ(m.PipelineNameIM(), "PipelineShadingIM");
    EXPECT_EQ(m.PipelineNameGPU(), "PipelineShadingGPU");
    // Setters store without a host; reconciliation does nothing.
    m.SetNodeColor(1, 2, 3);
    m.UpdateDefaultAttribute();
    Rgb c = ColorOf(m, CCorvaneMeshsetBasic::kColorNode);
    EXPECT_EQ(c, (Rgb{1, 2, 3}));
    EXPECT_FALSE(m.UpdateBBox());
}

// The representation reads as shading, but both pipelines are the empty one, because this
// constructor does not choose from the attributes. RunIM is therefore callable and draws nothing.
TEST(LifecycleWithoutHost, DefaultConstructorHasNoIdentityAndDrawsNothing) {
    TestMeshset m;
    EXPECT_EQ(m.GetMeshsetId(), -1);
    EXPECT_EQ(m.GetChildId(), -1);
    EXPECT_EQ(m.GetMeshsetHandel(), 0u);
    EXPECT_EQ(m.GetSolverType(), DrawItSolverShell);
    EXPECT_TRUE(m.GetShowTips());
    EXPECT_EQ(m.PipelineNameIM(), "PipelineNULL");
    EXPECT_EQ(m.PipelineNameGPU(), "PipelineNULL");
    EXPECT_TRUE(m.RunIM().empty());
    // The undefined members carry the main constructor's values.
    eRepresentation rep;
    m.GetRepresentation(rep);
    EXPECT_EQ(rep, RepresentationShading);
    EXPECT_EQ(ColorOf(m, CCorvaneMeshsetBasic::kColorModel), (Rgb{255, 255, 198}));
    for (int type : {2, 3, 5, 6, 7, 9}) EXPECT_TRUE(m.GetConnectivityPtr(type)->empty());
}

TEST_F(Lifecycle, UpdateDefaultAttributeReadsHeldColoursAndWritesTheOthers) {
    // The last argument of PackColor is the alpha, which ends up in the top byte. The two stored
    // colours carry different alphas, 10 and 20, so the writes below reveal which one was in
    // force.
    db.StoreColor(handle, 0, PackColor(10, 11, 12, 10));
    db.StoreColor(handle, 3, PackColor(30, 31, 32, 20));
    db.SetMaterial(handle, "PP 20% talc");
    TestMeshset m(&db, 3, 0);
    db.ResetLog();
    m.UpdateDefaultAttribute();

    EXPECT_EQ(ColorOf(m, 0), (Rgb{10, 11, 12}));
    EXPECT_EQ(ColorOf(m, 3), (Rgb{30, 31, 32}));
    unsigned char alpha = 0;
    m.GetMeshsetAlpha(alpha);
    // The alpha from index 3 replaces the one from index 0, because the indices are worked through
    // in ascending order and the last stored colour wins.
    EXPECT_EQ(alpha, 20);
    std::string text;
    m.GetMaterialInfo(text);
    EXPECT_EQ(text, "PP 20% talc");
    // Indices 1 and 2 go out with the alpha read from index 0, 4 to 6 with the one from 3.
    ASSERT_EQ(db.colorWrites.size(), 5u);
    const int indices[5] = {1, 2, 4, 5, 6};
    const unsigned char alphas[5] = {10, 10, 20, 20, 20};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(db.colorWrites[i].meshsetHandle, handle);
        EXPECT_EQ(db.colorWrites[i].colorIndex, indices[i]);
        EXPECT_EQ(db.colorWrites[i].packedColor >> 24, alphas[i]);
    }
    // Index 1 has no stored colour, so the meshset's own node colour (138, 0, 0) goes out with the
    // alpha 10 just read from index 0.
    EXPECT_EQ(db.colorWrites[0].packedColor, PackColor(138, 0, 0, 10));
    // Each of the seven indices is asked once: two are answered and the other five are written
    // back.
    EXPECT_EQ(db.calls.getMeshsetColor, 7);
}

TEST_F(Lifecycle, ColourSettersWriteThroughPackedWithTheMeshsetAlpha) {
    TestMeshset m(&db, 3, 0);
    m.SetMeshsetAlpha(128);
    EXPECT_TRUE(db.colorWrites.empty());  // the alpha alone reaches nobody
    struct Case {
        // Taking the setters as member pointers lets one loop pair each named setter with its
        // colour index.
        void (CCorvaneMeshsetBasic::*setter)(unsigned char, unsigned char, unsigned char);
        int index;
    };
    const Case cases[] = {
        {&CCorvaneMeshsetBasic::SetModelColor, 0},
        {&CCorvaneMeshsetBasic::SetNodeColor, 1},
        {&CCorvaneMeshsetBasic::SetEdgeColor, 2},
        {&CCorvaneMeshsetBasic::SetFeatureEdgeColor, 3},
        {&CCorvaneMeshsetBasic::SetBoundaryEdgeColor, 4},
        {&CCorvaneMeshsetBasic::SetNormalVectorColor, 5},
        {&CCorvaneMeshsetBasic::SetBBoxColor, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        db.ResetLog();
        CCorvaneMeshsetBasic& base = m;
        (base.*c.setter)(1, 2, 3);
        ASSERT_EQ(db.colorWrites.size(), 1u);
        EXPECT_EQ(db.colorWrites[0].colorIndex, c.index);
        // The alpha of 128 set at the start travels with every colour, although the setters take
        // only red, green and blue.
        EXPECT_EQ(db.colorWrites[0].packedColor, PackColor(1, 2, 3, 128));
        EXPECT_EQ(ColorOf(m, c.index), (Rgb{1, 2, 3}));
        // The same colour through the indexed setter.
        db.ResetLog();
        m.SetColorByIndex(c.index, 4, 5, 6);
        ASSERT_EQ(db.colorWrites.size(), 1u);
        EXPECT_EQ(db.colorWrites[0].packedColor, PackColor(4, 5, 6, 128));
    }
    db.ResetLog();
    // These are the indices just outside the valid range of 0 to 6. They reach neither the host
    // nor a stored colour, and the getter leaves its outputs as they were.
    m.SetColorByIndex(7, 1, 1, 1);
    m.SetColorByIndex(-1, 1, 1, 1);
    EXPECT_TRUE(db.colorWrites.empty());
    Rgb untouched{9, 9, 9};
    m.GetColorByIndex(7, untouched.r, untouched.g, untouched.b);
    EXPECT_EQ(untouched, (Rgb{9, 9, 9}));
}

// A host meshset that replaces the virtual model colour setter.
class OverridingModelColor final : public Recording<TestBasicMeshsetBase> {
public:
    using Recording<TestBasicMeshsetBase>::Recording;
    // The override only counts and does not call the base setter, so no colour write can reach the
    // host from here.
    void SetModelColor(unsigned char, unsigned char, unsigned char) override { ++overrides; }
    int overrides = 0;
};

// SetColorByIndex has to go through the virtual setter. If it stored the colour directly, the
// count would stay 0 and a write would appear in the log.
TEST_F(Lifecycle, IndexedSetterReachesTheHostsOverride) {
    OverridingModelColor m(&db, 3, 0);
    m.SetColorByIndex(CCorvaneMeshsetBasic::kColorModel, 1, 2, 3);
    EXPECT_EQ(m.overrides, 1);
    EXPECT_TRUE(db.colorWrites.empty());
}

TEST_F(Lifecycle, DrawItAlphaReChoosesPipelinesOnlyWhenItChanges) {
    TestMeshset m(&db, 3, 0);
    // A null member pointer is reported as "null", which differs from the name of the empty
    // pipeline, "PipelineNULL".
    m.m_pipelineIM = nullptr;  // shows whether the choice runs again
    // The alpha is already 255, so the null pointer survives. The change to 200 then selects the
    // transparent variants, and going back to 255 selects the opaque one again.
    m.SetDrawItAlpha(255);
    EXPECT_EQ(m.PipelineNameIM(), "null");
    m.SetDrawItAlpha(200);
    EXPECT_EQ(m.PipelineNameIM(), "PipelineShadingTIM");
    EXPECT_EQ(m.PipelineNameGPU(), "PipelineShadingTGPU");
    m.SetDrawItAlpha(255);
    EXPECT_EQ(m.PipelineNameIM(), "PipelineShadingIM");
}

TEST_F(Lifecycle, VisibilityReportsWhetherItChanged) {
    TestMeshset m(&db, 3, 0);
    // The meshset starts visible, so setting true changes nothing and returns false. The result
    // tells whether the state changed, not what it is now.
    EXPECT_FALSE(m.SetVisibility(true));
    EXPECT_TRUE(m.SetVisibility(false));
    EXPECT_FALSE(m.GetVisibility());
    EXPECT_FALSE(m.SetVisibility(false));
}

TEST_F(Lifecycle, SetRepresentationRecomputesSupportOnlyWhenAsked) {
    TestMeshset m(&db, 3, 0);
    // The shell table is the one consulted because the solver type starts as shell. Filling it has
    // no effect on IsFunctionSupportable until a recomputation runs.
    m.shellTable[FunctionClipping] = true;
    m.SetRepresentation(RepresentationWireframe, false);
    EXPECT_EQ(m.PipelineNameIM(), "PipelineWireframeIM");
    EXPECT_EQ(m.shellRuns, 0);
    EXPECT_FALSE(m.IsFunctionSupportable(FunctionClipping));
    m.SetRepresentation(RepresentationWireframe, true);  // same value, still recomputed
    EXPECT_EQ(m.shellRuns, 1);
    EXPECT_TRUE(m.IsFunctionSupportable(FunctionClipping));
}

TEST_F(Lifecycle, MaterialTextStopsAtItsFirstNul) {
    TestMeshset m(&db, 3, 0);
    // The explicit length of 10 keeps the NUL and the text after it in the string. Built from the
    // literal alone, it would end at "ABS" and the test would prove nothing.
    m.SetMaterialInfo(std::string("ABS\0hidden", 10));
    std::string out = "previous";
    m.GetMaterialInfo(out);
    EXPECT_EQ(out, "ABS");
    // A host text with a NUL is handed out up to it as well.
    db.SetMaterial(handle, std::string("PC\0tail", 7));
    m.UpdateDefaultAttribute();
    m.GetMaterialInfo(out);
    EXPECT_EQ(out, "PC");
}

TEST_F(Lifecycle, CopySharesTheResultVectorAndOwnsItsLists) {
    AddTri(1, 2, 3);
    AddTri(2, 3, 4);
    TestMeshset source(&db, 3, 0);
    // There is one value for each of the fixture's eight nodes.
    std::vector<double> values(8, 1.0);
    // The result has to be marked valid before it is set, since setting it recomputes the support
    // table that the copy is later checked against.
    source.shellTable[FunctionResultValid] = true;
    source.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
    source.SetNodeColor(7, 8, 9);
    db.ResetLog();
    {
        TestMeshset copy(source);
        EXPECT_EQ(db.calls.Total(), 0);
        EXPECT_EQ(copy.GetResultValuePtr(), &values);
        EXPECT_TRUE(copy.IsFunctionSupportable(FunctionResultValid));
        EXPECT_TRUE(copy.HasResultRange());
        EXPECT_EQ(ColorOf(copy, 1), (Rgb{7, 8, 9}));
        EXPECT_EQ(copy.PipelineNameIM(), "PipelineShadingIM");
        // The copy has a list of its own, but the entries are the same host pointers. Clearing or
        // rebuilding one list therefore doesn't alter the other.
        ASSERT_NE(copy.GetConnectivityPtr(2), source.GetConnectivityPtr(2));
        EXPECT_EQ(*copy.GetConnectivityPtr(2), *source.GetConnectivityPtr(2));
    }
    // The copy has been destroyed by now. Had it shared its lists with the source, these reads
    // would touch freed storage.
    EXPECT_EQ(source.GetConnectivityPtr(2)->size(), 2u);
    EXPECT_EQ((*source.GetConnectivityPtr(2))[0], db.ElementNodesPtr(MakeHandle(moab::MBTRI, 1)));
}

}  // namespace
}  // namespace corvane_test
