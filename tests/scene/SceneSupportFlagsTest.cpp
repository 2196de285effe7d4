// The five scene support flags: collected from the meshsets' tables, set by the scene's own
// rules, and filtered by the active section tool.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "SceneFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// The tables below fill this by position, so the order of the members is part of every expected
// value.
struct Flags {
    bool resultValid, analysisItem, clipping, slicing, isoSurface;
};

// EXPECT_EQ needs this to compare two Flags, and uses the stream operator below it to print them
// when they differ. A new member has to be added to both, or a difference in it would go
// unnoticed.
bool operator==(const Flags& a, const Flags& b) {
    return a.resultValid == b.resultValid && a.analysisItem == b.analysisItem &&
           a.clipping == b.clipping && a.slicing == b.slicing && a.isoSurface == b.isoSurface;
}

std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "{valid " << f.resultValid << ", item " << f.analysisItem << ", clip "
              << f.clipping << ", slice " << f.slicing << ", iso " << f.isoSurface << "}";
}

// Reads the stored fields and not the IsSupport queries, because those also depend on the active
// tool and could hide a raised flag.
Flags FlagsOf(const RecordingScene& s) {
    return Flags{s.m_resultValid, s.m_analysisItem, s.m_supportClipping, s.m_supportSlicing,
                 s.m_supportIsoSurface};
}

// Under a solid solver and a selection no scene rule names, so only the tables speak.
class SupportFlagsTest : public SceneTest {
protected:
    // The shell solver grants clipping by itself, which would blur the tests of what the meshsets
    // contribute. Tests of the solver rule set the solver again.
    void SetUp() override { scene.m_solverType = DrawItSolverSolid; }
};

// Each entry is tried alone. Five of them raise one scene flag each; the mirror, result display,
// wireframe overlay and colour mapping entries raise none, so they matter to the meshset only.
TEST_F(SupportFlagsTest, EachMeshsetEntryRaisesItsSceneFlag) {
    struct Case {
        eFunctionSupportTable entry;
        Flags expected;
    };
    const Case cases[] = {
        {FunctionResultValid, {true, false, false, false, false}},
        {FunctionAnalysisItem, {false, true, false, false, false}},
        {FunctionAnalysisItemMirror, {false, false, false, false, false}},
        {FunctionClipping, {false, false, true, false, false}},
        {FunctionSlicing, {false, false, false, true, false}},
        {FunctionIsoSurface, {false, false, false, false, true}},
        {FunctionResultDisplay, {false, false, false, false, false}},
        {FunctionWireframeOverlay, {false, false, false, false, false}},
        {FunctionColorMapping, {false, false, false, false, false}},
    };
    ObservingMeshset& meshset = AddMeshset(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // All entries are cleared first, otherwise those of earlier cases would pile up. The
        // Select that follows makes the meshset recompute its table and the scene collect it; the
        // pair (3, 3) triggers no scene rule.
        for (bool& entry : meshset.shellTable) entry = false;
        meshset.shellTable[c.entry] = true;
        Select(3, 3);
        EXPECT_EQ(FlagsOf(scene), c.expected);
    }
}

// The meshsets sit at the first and the last item type code, so a walk that stops short at either
// end loses a flag. The second half fails if flags are only ever raised: clipping and iso surface
// would remain set from the first selection.
TEST_F(SupportFlagsTest, FlagsUniteAllMeshsetsAndAreClearedBeforeEachRecomputation) {
    ObservingMeshset& a = AddMeshset(0);
    ObservingMeshset& b = AddMeshset(kItemTypeCodeCount - 1);
    a.shellTable[FunctionClipping] = true;
    b.shellTable[FunctionIsoSurface] = true;
    Select(3, 3);
    EXPECT_EQ(FlagsOf(scene), (Flags{false, false, true, false, true}));
    a.shellTable[FunctionClipping] = false;
    b.shellTable[FunctionIsoSurface] = false;
    Select(3, 3);
    EXPECT_EQ(FlagsOf(scene), (Flags{false, false, false, false, false}));
}

TEST_F(SupportFlagsTest, ScenePairRulesMarkAnalysisItemUnderEverySolver) {
    struct Case {
        int analysisCode, resultCode;
        bool analysisItem;
    };
    // The rows that expect false mostly pair a listed result code with the other analysis: 28
    // counts under analysis 1 but not under 2, and 26 the other way round. Analysis 3 gets nothing
    // from 28.
    const Case cases[] = {
        {1, 28, true},  {2, 26, true},  {1, 45, true},  {1, 46, true},
        {2, 43, true},  {2, 44, true},  {1, 49, true},  {2, 47, true},
        {1, 26, false}, {2, 28, false}, {1, 44, false}, {2, 45, false},
        {1, 47, false}, {2, 49, false}, {3, 28, false}, {0, 0, false},
    };
    for (eDrawItSolverType solver : {DrawItSolverShell, DrawItSolverSolid, DrawItSolverSolid2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "solver " << solver << " (" << c.analysisCode << ", "
                                            << c.resultCode << ")");
            // The solver must be in place before Select, since the flags are recomputed within
            // that call. No meshset exists, so the analysis item can come from the pair alone.
            scene.m_solverType = solver;
            Select(c.analysisCode, c.resultCode);
            EXPECT_EQ(scene.IsAnalysisItem(), c.analysisItem);
        }
    }
}

TEST_F(SupportFlagsTest, ScenePairRulesMarkExactlyTheirPairsAcrossTheWholeSweep) {
    // Velocity vector, fibre orientation core, skin and layer, under analyses 1 and 2.
    const std::set<std::pair<int, int>> pairs = {{1, 28}, {2, 26}, {1, 45}, {2, 43},
                                                 {1, 46}, {2, 44}, {1, 49}, {2, 47}};
    // The codes are written to the fields and only the flag computation is run, which avoids a
    // full selection and notification for each of the 2244 steps. Since one scene is reused
    // throughout, a flag not cleared after a matching pair would also surface at the next step.
    for (eDrawItSolverType solver : {DrawItSolverShell, DrawItSolverSolid}) {
        scene.m_solverType = solver;
        for (int analysis = -1; analysis <= 9; ++analysis) {
            for (int result = -1; result <= 100; ++result) {
                scene.m_analysisCode = analysis;
                scene.m_resultCode = result;
                scene.UpdateFunctionSupportFlag();
                const bool expected = pairs.count({analysis, result}) > 0;
                if (scene.IsAnalysisItem() != expected) {
                    ADD_FAILURE() << "solver " << solver << " (" << analysis << ", " << result
                                  << ") should mark the analysis item " << expected;
                }
            }
        }
    }
}

// Only the shell solver raises a flag, and that flag is clipping. The cast value 5 shows that the
// rule asks for the shell solver, and doesn't treat everything other than the solid ones as shell.
TEST_F(SupportFlagsTest, ShellSolverAloneGrantsClipping) {
    struct Case {
        eDrawItSolverType solver;
        Flags expected;
    };
    const Case cases[] = {
        {DrawItSolverShell, {false, false, true, false, false}},
        {DrawItSolverSolid, {false, false, false, false, false}},
        {DrawItSolverSolid2, {false, false, false, false, false}},
        {static_cast<eDrawItSolverType>(5), {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solver);
        scene.m_solverType = c.solver;
        scene.UpdateFunctionSupportFlag();
        EXPECT_EQ(FlagsOf(scene), c.expected);
    }
}

// Each raised flag has a separate source: result valid and slicing come from the meshset's table,
// the analysis item from the pair (2, 47), and clipping from the shell solver. Iso surface has no
// source and stays false, so the rules add to the collected flags without replacing them.
TEST_F(SupportFlagsTest, ScenesOwnRulesAddToTheMeshsetFlags) {
    ObservingMeshset& meshset = AddMeshset(4);
    meshset.shellTable[FunctionResultValid] = true;
    meshset.shellTable[FunctionSlicing] = true;
    scene.m_solverType = DrawItSolverShell;
    Select(2, 47);
    EXPECT_EQ(FlagsOf(scene), (Flags{true, true, true, true, false}));
    EXPECT_TRUE(scene.IsResultValid());
}

TEST_F(SupportFlagsTest, ActiveToolHidesTheOtherTwoTools) {
    struct Case {
        int activeTool;
        bool clipping, slicing, isoSurface;
    };
    // Tool 0 filters nothing; 1, 2 and 3 let through clipping, slicing and iso surface in that
    // order. Numbers outside this range, such as 4 and -1, hide all three, so a caller must use 0
    // to mean no tool.
    const Case cases[] = {
        {0, true, true, true},   {1, true, false, false},  {2, false, true, false},
        {3, false, false, true}, {4, false, false, false}, {-1, false, false, false},
    };
    // The flags are written directly and nothing recomputes them afterwards, so each answer
    // depends on the active tool alone. This also shows that changing the tool needs no
    // recomputation.
    scene.m_supportClipping = scene.m_supportSlicing = scene.m_supportIsoSurface = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activeTool);
        scene.m_activeTool = c.activeTool;
        EXPECT_EQ(scene.IsSupportClipping(), c.clipping);
        EXPECT_EQ(scene.IsSupportSlicing(), c.slicing);
        EXPECT_EQ(scene.IsSupportIsoSurface(), c.isoSurface);
    }
    // The tool only filters: an unsupported function stays unsupported under its own tool.
    scene.m_supportClipping = scene.m_supportSlicing = scene.m_supportIsoSurface = false;
    for (int tool = 0; tool <= 3; ++tool) {
        scene.m_activeTool = tool;
        EXPECT_FALSE(scene.IsSupportClipping());
        EXPECT_FALSE(scene.IsSupportSlicing());
        EXPECT_FALSE(scene.IsSupportIsoSurface());
    }
}

TEST_F(SceneTest, ShellSceneWithoutMeshsetsReportsClippingOnlyWithoutAnotherTool) {
    // No meshset can grant clipping here, so Initialize must leave the scene with the flag that
    // the solver rule gives. Under tools 2 and 3 the flag is merely hidden.
    scene.Initialize(nullptr);
    for (int tool : {0, 1}) {
        scene.m_activeTool = tool;
        EXPECT_TRUE(scene.IsSupportClipping());
    }
    for (int tool : {2, 3}) {
        scene.m_activeTool = tool;
        EXPECT_FALSE(scene.IsSupportClipping());
    }
}

TEST_F(SceneTest, RepresentationChangeLeavesTheSceneFlagsUntilTheNextRecomputation) {
    ObservingMeshset& meshset = AddMeshset(0);
    Select(3, 3);
    EXPECT_FALSE(scene.m_supportSlicing);
    meshset.shellTable[FunctionSlicing] = true;
    // This call makes the meshset recompute its own table, so slicing becomes supportable there,
    // but the scene's collected flag keeps its old value. Code that needs the scene flag after a
    // representation change must call UpdateFunctionSupportFlag first.
    scene.SetRepresentation(0, 0, RepresentationResult);
    EXPECT_TRUE(meshset.IsFunctionSupportable(FunctionSlicing));
    EXPECT_FALSE(scene.m_supportSlicing);
    scene.UpdateFunctionSupportFlag();
    EXPECT_TRUE(scene.m_supportSlicing);
}

}  // namespace
}  // namespace corvane_test
