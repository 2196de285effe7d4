// Construction and copying of the scene, and Initialize.
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// Every member but the two pointers as a freshly made scene holds it.
void ExpectStartingMembers(RecordingScene& s) {
    // The interface and settings pointers are left to the callers, since they depend on how the
    // scene was constructed.
    EXPECT_FALSE(s.m_modified);
    EXPECT_FALSE(s.m_reservedFlag1);
    EXPECT_FALSE(s.m_reservedFlag2);
    EXPECT_FALSE(s.m_reservedFlag3);
    EXPECT_EQ(s.m_resultScope, 1);
    EXPECT_EQ(s.m_analysisCode, 0);
    EXPECT_EQ(s.m_resultCode, 0);
    EXPECT_EQ(s.m_resultQualifier, 0);
    EXPECT_EQ(s.m_solverType, DrawItSolverShell);
    // Like the result scope of 1 and the alpha of 200, this starting value is not zero, so merely
    // zeroing the members would not pass.
    EXPECT_EQ(s.m_reservedValue, 3);
    EXPECT_EQ(s.m_activeTool, 0);
    EXPECT_EQ(s.m_modelOutline, ModelOutlineFeatureEdge);
    EXPECT_FALSE(s.m_drawItAlphaEnabled);
    EXPECT_EQ(s.m_drawItAlpha, 200);
    EXPECT_FALSE(s.m_animationOptions);
    EXPECT_FALSE(s.m_resultValid);
    EXPECT_FALSE(s.m_analysisItem);
    EXPECT_FALSE(s.m_supportClipping);
    EXPECT_FALSE(s.m_supportSlicing);
    EXPECT_FALSE(s.m_supportIsoSurface);
}

TEST(SceneConstruction, PublicConstructorAsksForTheSettingsOnceAndStartsEveryMember) {
    TestMeshDatabase db;
    RecordingScene s(&db);
    EXPECT_EQ(db.calls.getSettings, 1);
    // The settings request is the whole of what construction asks; a total above 1 would mean that
    // it also called something else on the host.
    EXPECT_EQ(db.calls.Total(), 1);
    EXPECT_EQ(s.m_pInterface, &db);
    // The address of the host's own settings object is kept, not a copy, so the settings must live
    // as long as a scene that uses them.
    EXPECT_EQ(s.m_pSettings, &db.settings);
    ExpectStartingMembers(s);
}

TEST(SceneConstruction, NullSettingsFromTheHostAreKeptAsNull) {
    TestMeshDatabase db;
    // Has to be set before the scene is made, because the constructor is what asks for the
    // settings.
    db.settingsAvailable = false;
    RecordingScene s(&db);
    EXPECT_EQ(s.m_pInterface, &db);
    EXPECT_EQ(s.m_pSettings, nullptr);
}

TEST(SceneConstruction, NullInterfaceBehavesAsTheProtectedConstructor) {
    RecordingScene withNull(nullptr);
    // Default construction reaches the protected constructor through the recording subclass. Both
    // scenes must end up alike, with null for both pointers and the usual starting values.
    RecordingScene protectedMade;
    for (RecordingScene* s : {&withNull, &protectedMade}) {
        EXPECT_EQ(s->m_pInterface, nullptr);
        EXPECT_EQ(s->m_pSettings, nullptr);
        ExpectStartingMembers(*s);
    }
}

// Gives every one of the 22 members a value other than its starting one.
void SetEveryMember(RecordingScene& s, Nexil::CCorvaneInterface* pInterface,
                    const Nexil::SCorvaneNexilSettings* pSettings) {
    // Passed in by the caller, so that a test can use pointers that remain valid while the scene
    // holds them.
    s.m_pInterface = pInterface;
    s.m_pSettings = pSettings;
    s.m_modified = true;
    s.m_reservedFlag1 = true;
    s.m_reservedFlag2 = true;
    s.m_reservedFlag3 = true;
    // The plain numbers from 11 to 15 all differ, so a copy that mixed up two of these members
    // would be caught as well as one that left a member out.
    s.m_resultScope = 11;
    s.m_analysisCode = 12;
    s.m_resultCode = 13;
    s.m_resultQualifier = 14;
    s.m_solverType = DrawItSolverSolid2;
    s.m_reservedValue = 15;
    s.m_activeTool = 2;
    s.m_modelOutline = ModelOutlineTransparent;
    s.m_drawItAlphaEnabled = true;
    s.m_drawItAlpha = 42;
    s.m_animationOptions = true;
    s.m_resultValid = true;
    s.m_analysisItem = true;
    s.m_supportClipping = true;
    s.m_supportSlicing = true;
    s.m_supportIsoSurface = true;
}

// A member added to the scene needs a line here, in SetEveryMember and in ExpectStartingMembers;
// otherwise a copy that drops it goes unnoticed.
void ExpectSameMembers(RecordingScene& a, RecordingScene& b) {
    EXPECT_EQ(a.m_pInterface, b.m_pInterface);
    EXPECT_EQ(a.m_pSettings, b.m_pSettings);
    EXPECT_EQ(a.m_modified, b.m_modified);
    EXPECT_EQ(a.m_reservedFlag1, b.m_reservedFlag1);
    EXPECT_EQ(a.m_reservedFlag2, b.m_reservedFlag2);
    EXPECT_EQ(a.m_reservedFlag3, b.m_reservedFlag3);
    EXPECT_EQ(a.m_resultScope, b.m_resultScope);
    EXPECT_EQ(a.m_analysisCode, b.m_analysisCode);
    EXPECT_EQ(a.m_resultCode, b.m_resultCode);
    EXPECT_EQ(a.m_resultQualifier, b.m_resultQualifier);
    EXPECT_EQ(a.m_solverType, b.m_solverType);
    EXPECT_EQ(a.m_reservedValue, b.m_reservedValue);
    EXPECT_EQ(a.m_activeTool, b.m_activeTool);
    EXPECT_EQ(a.m_modelOutline, b.m_modelOutline);
    EXPECT_EQ(a.m_drawItAlphaEnabled, b.m_drawItAlphaEnabled);
    EXPECT_EQ(a.m_drawItAlpha, b.m_drawItAlpha);
    EXPECT_EQ(a.m_animationOptions, b.m_animationOptions);
    EXPECT_EQ(a.m_resultValid, b.m_resultValid);
    EXPECT_EQ(a.m_analysisItem, b.m_analysisItem);
    EXPECT_EQ(a.m_supportClipping, b.m_supportClipping);
    EXPECT_EQ(a.m_supportSlicing, b.m_supportSlicing);
    EXPECT_EQ(a.m_supportIsoSurface, b.m_supportIsoSurface);
}

TEST(SceneCopy, CopyConstructionCopiesAll22MembersAndCallsNothing) {
    TestMeshDatabase db;
    RecordingScene source(&db);
    SetEveryMember(source, &db, &db.settings);
    TestMeshset meshset;
    // Gives the copy something it could wrongly touch: a walk over the meshsets would show in the
    // scene's queries, and a hook in the meshset's calls.
    source.Add(0, &meshset);
    // Drops the settings request made when the source was constructed, so the total checked below
    // belongs to the copying alone.
    db.ResetLog();

    RecordingScene copy(source);
    ExpectSameMembers(copy, source);
    EXPECT_EQ(db.calls.Total(), 0);
    EXPECT_TRUE(source.countQueries.empty());
    EXPECT_TRUE(source.meshsetQueries.empty());
    EXPECT_TRUE(meshset.calls.empty());
}

TEST(SceneCopy, CopyAssignmentCopiesAll22Members) {
    TestMeshDatabase db;
    RecordingScene source(&db);
    SetEveryMember(source, &db, &db.settings);
    // Starts with null pointers and default values, so each member has to be replaced by the
    // assignment for the comparison to hold.
    RecordingScene target;
    db.ResetLog();

    target = source;
    ExpectSameMembers(target, source);
    EXPECT_EQ(db.calls.Total(), 0);
    EXPECT_TRUE(source.countQueries.empty());
}

TEST(SceneCopy, ChangesToACopyDoNotReachItsSource) {
    TestMeshDatabase db;
    RecordingScene source(&db);
    RecordingScene copy(source);
    // The copy is shallow: both scenes point at the same settings object, while plain members such
    // as the alpha are separate from then on.
    EXPECT_EQ(copy.m_pSettings, source.m_pSettings);
    copy.SetDrawItAlpha(7);
    copy.SetAllMeshsetModelOutline(ModelOutlineNone);
    copy.m_analysisCode = 3;
    EXPECT_EQ(source.m_drawItAlpha, 200);
    EXPECT_EQ(source.m_analysisCode, 0);
}

// ---- Initialize ----

std::vector<int> ExpectedProgress() {
    std::vector<int> reports = {0};
    // These are 36 reports; with the leading 0 and the closing 100 that makes 38. The last step
    // jumps from 72 straight to 100.
    for (int p = 2; p <= 72; p += 2) reports.push_back(p);
    reports.push_back(100);
    return reports;
}

TEST_F(SceneTest, InitializeReports38StepsAndReturnsWhetherAMeshsetWasFound) {
    {
        ProgressRecorder progress;
        EXPECT_FALSE(scene.Initialize(&progress.record));
        EXPECT_EQ(progress.reports, ExpectedProgress());
        EXPECT_EQ(progress.reports.size(), 38u);
    }
    // A meshset changes the return value but not the reports, so progress does not depend on how
    // many meshsets there are.
    AddMeshset(4);
    {
        ProgressRecorder progress;
        EXPECT_TRUE(scene.Initialize(&progress.record));
        EXPECT_EQ(progress.reports, ExpectedProgress());
    }
}

TEST_F(SceneTest, InitializeStepsOnForCodesWithNegativeCountsOrOnlyNullEntries) {
    ObservingMeshset& hidden = AddMeshset(6);
    // The meshset is still in the scene, but a negative count leaves no index to visit, so its
    // hook must not run and it does not count as found.
    scene.OverrideCount(6, -4);
    scene.Add(9, nullptr);
    ProgressRecorder progress;
    EXPECT_FALSE(scene.Initialize(&progress.record));
    EXPECT_EQ(progress.reports, ExpectedProgress());
    EXPECT_TRUE(hidden.calls.empty());
}

TEST_F(SceneTest, InitializeRunsEveryHookOnceAfterWritingTheSolver) {
    // Kind 1 selects the solid solver, which differs from the shell a scene starts with, so the
    // checks below can tell a written solver from an untouched one.
    db.settings.solverKind = 1;
    ObservingMeshset& a = AddMeshset(0);
    scene.Add(0, nullptr);
    ObservingMeshset& b = AddMeshset(0);
    // Stands at the highest code, so a walk that stopped one code early would miss it.
    ObservingMeshset& c = AddMeshset(kItemTypeCodeCount - 1);
    ProgressRecorder progress;
    EXPECT_TRUE(scene.Initialize(&progress.record));
    for (ObservingMeshset* m : {&a, &b, &c}) {
        EXPECT_EQ(m->calls, std::vector<std::string>{"InitializeMeshset"});
        // Noted inside the hook itself, so it proves the order: the solver is written before
        // InitializeMeshset runs, and a hook may rely on it.
        EXPECT_EQ(m->solverAtInitialize, DrawItSolverSolid);
        EXPECT_EQ(m->GetSolverType(), DrawItSolverSolid);
    }
}

TEST_F(SceneTest, InitializeTakesTheSolverFromTheSettingsKind) {
    struct Case {
        int solverKind;
        eDrawItSolverType expected;
    };
    // Kinds 1 and 2 have solvers of their own; 0 and every other value tried, negative ones
    // included, give the shell.
    const Case cases[] = {
        {0, DrawItSolverShell}, {1, DrawItSolverSolid}, {2, DrawItSolverSolid2},
        {3, DrawItSolverShell}, {7, DrawItSolverShell}, {-1, DrawItSolverShell},
    };
    ObservingMeshset& meshset = AddMeshset(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solverKind);
        // Scene and meshset are both set to solid before each run, so in the shell cases the
        // result must come from Initialize and not from a starting value or the previous case.
        scene.m_solverType = DrawItSolverSolid;
        meshset.SetSolverType(DrawItSolverSolid);
        db.settings.solverKind = c.solverKind;
        ProgressRecorder progress;
        scene.Initialize(&progress.record);
        EXPECT_EQ(scene.GetSolverType(), c.expected);
        EXPECT_EQ(meshset.GetSolverType(), c.expected);
    }
}

TEST(SceneInitialize, WithoutSettingsTheSolverStaysAndHooksStillRun) {
    TestMeshDatabase db;
    db.settingsAvailable = false;
    // Would give the solid solver if it were read, so finding the shell below shows that
    // unavailable settings have no influence.
    db.settings.solverKind = 1;
    RecordingScene fromHost(&db);
    RecordingScene protectedMade;
    for (RecordingScene* s : {&fromHost, &protectedMade}) {
        ObservingMeshset meshset;
        // The scene's own solver, still the starting shell, is written over this one even though
        // there are no settings to take it from.
        meshset.SetSolverType(DrawItSolverSolid2);
        s->Add(12, &meshset);
        ProgressRecorder progress;
        EXPECT_TRUE(s->Initialize(&progress.record));
        EXPECT_EQ(s->GetSolverType(), DrawItSolverShell);
        EXPECT_EQ(meshset.GetSolverType(), DrawItSolverShell);
        EXPECT_EQ(meshset.calls, std::vector<std::string>{"InitializeMeshset"});
        // The meshset is local to this round, so the scene must let go of its pointer before it is
        // destroyed; protectedMade is initialized once more after the loop.
        s->Clear();
    }
    // A solver set earlier is kept, not reset to shell.
    protectedMade.m_solverType = DrawItSolverSolid;
    ProgressRecorder progress;
    protectedMade.Initialize(&progress.record);
    EXPECT_EQ(protectedMade.GetSolverType(), DrawItSolverSolid);
}

TEST_F(SceneTest, InitializeWithoutAProgressRecordOrCallbackReportsNothingAndDoesTheRest) {
    ObservingMeshset& meshset = AddMeshset(5);
    meshset.shellTable[FunctionSlicing] = true;
    // The table entry counts only after this update. It lets the test see that the support flags
    // are still computed when no progress is reported.
    meshset.UpdateFunctionSupportTables();
    db.settings.solverKind = 0;

    EXPECT_TRUE(scene.Initialize(nullptr));
    // A record without a callback must be treated like no record at all. Together the two runs
    // call the hook twice, which the size below checks.
    Nexil::SCorvaneNexilProgress noCallback = {nullptr};
    EXPECT_TRUE(scene.Initialize(&noCallback));

    EXPECT_EQ(meshset.calls.size(), 2u);
    EXPECT_TRUE(scene.m_supportSlicing);
    EXPECT_TRUE(scene.m_supportClipping);
}

TEST_F(SceneTest, InitializeRecomputesTheSupportFlags) {
    // Flags left from before are cleared; the shell rule gives clipping with no meshset at all.
    scene.m_supportIsoSurface = true;
    // Set by hand although no meshset could justify it, like the iso-surface flag, so a
    // computation that only ever switched flags on would fail.
    scene.m_resultValid = true;
    ProgressRecorder progress;
    scene.Initialize(&progress.record);
    EXPECT_TRUE(scene.m_supportClipping);
    EXPECT_FALSE(scene.m_supportIsoSurface);
    EXPECT_FALSE(scene.m_resultValid);
    EXPECT_FALSE(scene.m_supportSlicing);
    EXPECT_FALSE(scene.m_analysisItem);

    // With the solid solver the rule that grants clipping without meshsets no longer applies, so
    // the flag from the first run has to be taken back.
    db.settings.solverKind = 1;
    ProgressRecorder again;
    scene.Initialize(&again.record);
    EXPECT_FALSE(scene.m_supportClipping);
}

TEST_F(SceneTest, InitializeCalledAgainRepeatsEveryStep) {
    ObservingMeshset& meshset = AddMeshset(1);
    // One recorder serves both runs: 2 times 38 reports make 76. A second call is not skipped as
    // already done, so the meshset's hook must cope with running again.
    ProgressRecorder progress;
    scene.Initialize(&progress.record);
    scene.Initialize(&progress.record);
    EXPECT_EQ(progress.reports.size(), 76u);
    EXPECT_EQ(meshset.calls.size(), 2u);
}

}  // namespace
}  // namespace corvane_test
