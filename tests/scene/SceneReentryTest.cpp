// Hosts whose hooks, overrides, progress callback and notifications call back into the scene:
// they run other scene-wide operations and destroy meshsets the walk has not reached yet. The
// walk must ask the host afresh for every place, so a destroyed meshset is never touched (under
// AddressSanitizer a stale pointer would be a use after free), and the support flags stand as
// the last completed computation left them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "SceneFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// Runs onHost from every hook and override the scene reaches.
class HookMeshset final : public Recording<TestBasicMeshsetBase> {
public:
    typedef Recording<TestBasicMeshsetBase> Base;
    using Base::Base;
    std::function<void()> onHost;

    void InitializeMeshset() override { Fire(); }
    void ApplyVectorComponent(std::vector<double>*, eVectroComponent) override { Fire(); }
    void ApplyColorMapping(bool, unsigned char) override { Fire(); }
    bool UpdateBBox() override {
        Fire();
        return Base::UpdateBBox();
    }
    bool GetResultRange(double& min, double& max) override {
        Fire();
        return Base::GetResultRange(min, max);
    }
    void SetRepresentation(eRepresentation representation, bool updateSupport) override {
        Fire();
        Base::SetRepresentation(representation, updateSupport);
    }

private:
    void Fire() {
        if (!onHost) return;
        const std::function<void()> action = onHost;
        onHost = nullptr;  // once
        action();
    }
};

class ReentrantScene final : public RecordingScene {
public:
    using RecordingScene::RecordingScene;
    std::function<void()> onSceneChanged;
    std::function<void(int, int)> onGetMeshset;
    void OnSceneChanged() override {
        RecordingScene::OnSceneChanged();
        if (onSceneChanged) onSceneChanged();
    }
    Meshset* GetMeshset(int itemTypeCode, int index) override {
        if (onGetMeshset) onGetMeshset(itemTypeCode, index);
        return RecordingScene::GetMeshset(itemTypeCode, index);
    }
};

std::function<void()> g_onProgress;
int ProgressHook(int) {
    if (g_onProgress) {
        const std::function<void()> action = g_onProgress;
        g_onProgress = nullptr;
        action();
    }
    return 0;
}

class SceneReentry : public ::testing::Test {
protected:
    SceneReentry() {
        for (int code : {3, 9, 9, 20}) Add(code);
    }
    ~SceneReentry() override { g_onProgress = nullptr; }

    HookMeshset& Add(int code) {
        const int child = static_cast<int>(scene.meshsets[code].size());
        const unsigned int handle = db.AddMeshset(code, child);
        db.AddElement(handle, moab::MBTRI,
                      {db.AddNode(code, 0, 0), db.AddNode(0, code, 0), db.AddNode(0, 0, code)});
        values.resize(static_cast<std::size_t>(db.NodeCount()), 1.0);
        owned.emplace_back(new HookMeshset(&db, code, child));
        owned.back()->shellTable[FunctionResultValid] = true;
        scene.Add(code, owned.back().get());
        return *owned.back();
    }
    // What a host does from inside a call: destroys the meshsets of code 9, which the walk has
    // not reached from code 3, creates one at code 30, and runs other scene-wide operations.
    void HostAction() {
        for (RecordingScene::Meshset*& slot : scene.meshsets[9]) {
            for (std::unique_ptr<HookMeshset>& m : owned) {
                if (m.get() == slot) m.reset();
            }
            slot = nullptr;
        }
        Add(30);
        scene.SetAllMeshsetModelOutline(ModelOutlineWireframe);
        scene.UpdateBBox();
        scene.UpdateColorMapping(true, 40);
        double b[6];
        scene.GetBBox(b[0], b[1], b[2], b[3], b[4], b[5]);
        scene.SetCurrentAnalysisResult(1, 2, 3, 0, &values, false);
    }

    TestMeshDatabase db;
    ReentrantScene scene{&db};
    std::vector<double> values;
    std::vector<std::unique_ptr<HookMeshset>> owned;
};

struct SceneOperation {
    const char* name;
    std::function<void(ReentrantScene&, std::vector<double>*, Nexil::SCorvaneNexilProgress*)> run;
};

const SceneOperation kOperations[] = {
    {"Initialize", [](ReentrantScene& s, std::vector<double>*,
                      Nexil::SCorvaneNexilProgress* p) { s.Initialize(p); }},
    {"SetCurrentAnalysisResult",
     [](ReentrantScene& s, std::vector<double>* v, Nexil::SCorvaneNexilProgress*) {
         s.SetCurrentAnalysisResult(1, 1, 2, 0, v, true);
     }},
    {"SetVectorComponent",
     [](ReentrantScene& s, std::vector<double>* v, Nexil::SCorvaneNexilProgress*) {
         s.SetVectorComponent(v, VectorComponentZ);
     }},
    {"UpdateColorMapping", [](ReentrantScene& s, std::vector<double>*,
                              Nexil::SCorvaneNexilProgress*) { s.UpdateColorMapping(true, 9); }},
    {"UpdateBBox", [](ReentrantScene& s, std::vector<double>*,
                      Nexil::SCorvaneNexilProgress*) { s.UpdateBBox(); }},
    {"GetResultRange",
     [](ReentrantScene& s, std::vector<double>*, Nexil::SCorvaneNexilProgress*) {
         double lo, hi;
         if (s.GetResultRange(lo, hi)) {
             EXPECT_TRUE(lo <= hi);
         }
     }},
    {"SetAllMeshsetRepresentation",
     [](ReentrantScene& s, std::vector<double>*, Nexil::SCorvaneNexilProgress*) {
         s.SetAllMeshsetRepresentation(RepresentationResult);
     }},
};

// Where the host re-enters: the first meshset's hook or override, the progress callback, the
// scene notification, or the scene's own GetMeshset.
enum class Entry { MeshsetHook, Progress, SceneChanged, GetMeshset };

TEST_F(SceneReentry, OperationsSurviveHostsThatDestroyMeshsetsTheWalkHasNotReached) {
    int firedAt[4] = {0, 0, 0, 0};
    for (const SceneOperation& op : kOperations) {
        for (Entry entry :
             {Entry::MeshsetHook, Entry::Progress, Entry::SceneChanged, Entry::GetMeshset}) {
            SCOPED_TRACE(::testing::Message() << op.name << " entry " << static_cast<int>(entry));
            // A fresh host each round: code 3 first, two meshsets at code 9, one at 20.
            scene.Clear();
            owned.clear();
            for (int code : {3, 9, 9, 20}) Add(code);
            bool fired = false;
            const std::function<void()> action = [this, &fired] {
                fired = true;
                HostAction();
            };
            Nexil::SCorvaneNexilProgress progress{&ProgressHook};
            g_onProgress = nullptr;
            scene.onSceneChanged = nullptr;
            scene.onGetMeshset = nullptr;
            switch (entry) {
                case Entry::MeshsetHook:
                    owned[0]->onHost = action;
                    break;
                case Entry::Progress:
                    g_onProgress = action;
                    break;
                case Entry::SceneChanged:
                    scene.onSceneChanged = [&] {
                        scene.onSceneChanged = nullptr;
                        action();
                    };
                    break;
                case Entry::GetMeshset:
                    scene.onGetMeshset = [&](int code, int) {
                        if (code != 9) return;
                        scene.onGetMeshset = nullptr;
                        action();
                    };
                    break;
            }
            op.run(scene, &values, &progress);
            scene.onSceneChanged = nullptr;
            scene.onGetMeshset = nullptr;
            if (!fired) continue;  // this operation makes no such call
            ++firedAt[static_cast<int>(entry)];
            // The meshsets that remain were all reached by the nested operations.
            for (const std::unique_ptr<HookMeshset>& m : owned) {
                if (!m) continue;
                eModelOutline outline;
                m->GetResultModelOutline(outline);
                EXPECT_EQ(outline, ModelOutlineWireframe) << m->GetMeshsetId();
            }
        }
    }
    for (int count : firedAt) EXPECT_GT(count, 0);
}

TEST_F(SceneReentry, SupportFlagsStandAsTheNestedComputationLeftThem) {
    // Code 3 grants slicing; the host drops it when the walk asks for code 9, and recomputes.
    scene.m_solverType = DrawItSolverSolid;
    for (const std::unique_ptr<HookMeshset>& m : owned) {
        m->SetSolverType(DrawItSolverSolid);
        m->solidTable[FunctionResultValid] = true;
    }
    owned[0]->solidTable[FunctionSlicing] = true;
    scene.SetCurrentAnalysisResult(1, 2, 3, 0, &values, false);
    ASSERT_TRUE(scene.m_supportSlicing);
    scene.onGetMeshset = [this](int code, int) {
        if (code != 9) return;
        scene.onGetMeshset = nullptr;
        scene.meshsets[3].clear();
        scene.UpdateFunctionSupportFlag();
        EXPECT_FALSE(scene.m_supportSlicing);
    };
    scene.UpdateFunctionSupportFlag();
    EXPECT_FALSE(scene.onGetMeshset);
    EXPECT_FALSE(scene.m_supportSlicing);
    EXPECT_TRUE(scene.m_resultValid);
}

TEST_F(SceneReentry, ASelectionStartedDuringAnotherBindsEveryMeshsetFromOneCall) {
    // The host starts a selection of its own when the walk asks for code 9: every meshset,
    // those reached before included, ends with the nested codes and the nested values.
    std::vector<double> nestedValues(values.size(), 2.0);
    scene.onGetMeshset = [&](int code, int) {
        if (code != 9) return;
        scene.onGetMeshset = nullptr;
        scene.SetCurrentAnalysisResult(1, 2, 3, 0, &nestedValues, false);
    };
    scene.SetCurrentAnalysisResult(1, 1, 4, 0, &values, false);
    ASSERT_FALSE(scene.onGetMeshset);
    for (const std::unique_ptr<HookMeshset>& m : owned) {
        SCOPED_TRACE(m->GetMeshsetId());
        int analysis = 0, result = 0, qualifier = 0;
        m->GetCurrentAnalysisResult(analysis, result, qualifier);
        EXPECT_EQ(analysis, 2);
        EXPECT_EQ(result, 3);
        EXPECT_EQ(m->GetResultValuePtr(), &nestedValues);
        double lo = 0, hi = 0;
        m->GetResultRange(lo, hi);
        EXPECT_EQ(hi, 2.0);
    }
    EXPECT_EQ(scene.m_analysisCode, 2);
    EXPECT_EQ(scene.m_resultCode, 3);
    double lo = 0, hi = 0;
    ASSERT_TRUE(scene.GetResultRange(lo, hi));
    EXPECT_EQ(lo, 2.0);
    EXPECT_EQ(hi, 2.0);
}

TEST_F(SceneReentry, ASceneWideSetterStartedDuringAnotherWins) {
    // Outer and nested operation, and the representation every meshset ends with.
    const struct {
        const char* name;
        std::function<void(ReentrantScene&)> outer, nested;
        eRepresentation expected[4];  // codes 3, 9, 9, 20
    } cases[] = {
        {"representation in representation",
         [](ReentrantScene& s) { s.SetAllMeshsetRepresentation(RepresentationResult); },
         [](ReentrantScene& s) { s.SetAllMeshsetRepresentation(RepresentationWireframe); },
         {RepresentationWireframe, RepresentationWireframe, RepresentationWireframe,
          RepresentationWireframe}},
        // The outer one stops: the meshsets it had not reached keep what they had.
        {"outline in representation",
         [](ReentrantScene& s) { s.SetAllMeshsetRepresentation(RepresentationResult); },
         [](ReentrantScene& s) { s.SetAllMeshsetModelOutline(ModelOutlineWireframe); },
         {RepresentationResult, RepresentationShading, RepresentationShading,
          RepresentationShading}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::unique_ptr<HookMeshset>& m : owned)
            m->SetRepresentation(RepresentationShading, false);
        scene.onGetMeshset = [&](int code, int) {
            if (code != 9) return;
            scene.onGetMeshset = nullptr;
            c.nested(scene);
        };
        c.outer(scene);
        ASSERT_FALSE(scene.onGetMeshset);
        for (std::size_t i = 0; i < owned.size(); ++i) {
            eRepresentation r;
            owned[i]->GetRepresentation(r);
            EXPECT_EQ(r, c.expected[i]) << i;
        }
    }
}

TEST_F(SceneReentry, AnAssignmentDuringTheFlagWalkLeavesTheAssignedFlags) {
    // The host assigns a scene without meshsets (and so without a valid result) while the flags
    // are collected. Both scenes have the same history: the source recomputed its flags twice,
    // the running walk is the target's second recomputation.
    ReentrantScene target(&db);
    for (const std::unique_ptr<HookMeshset>& m : owned) target.Add(m->GetMeshsetId(), m.get());
    target.SetCurrentAnalysisResult(1, 1, 4, 0, &values, false);  // the first recomputation
    ASSERT_TRUE(target.IsResultValid());
    ReentrantScene empty(&db);
    empty.UpdateFunctionSupportFlag();
    empty.UpdateFunctionSupportFlag();
    target.onGetMeshset = [&](int code, int) {
        if (code != 9) return;
        target.onGetMeshset = nullptr;
        static_cast<CCorvaneDrawIt&>(target) = empty;
    };
    target.UpdateFunctionSupportFlag();
    ASSERT_FALSE(target.onGetMeshset);
    EXPECT_FALSE(target.IsResultValid());
}

// The host's own exception type.
struct HostFailure {
    int code;
};

TEST_F(SceneReentry, AnInterruptedSelectionLeavesFlagsThatAnswerForTheMeshsetsAsTheyStand) {
    // Nothing selected yet: no flag holds. The host fails when the walk asks for code 9, after
    // the meshset of code 3 took the new, valid result.
    ASSERT_FALSE(scene.IsResultValid());
    scene.onGetMeshset = [&](int code, int) {
        if (code != 9) return;
        scene.onGetMeshset = nullptr;  // once: a host that recovers
        throw HostFailure{7};
    };
    try {
        scene.SetCurrentAnalysisResult(1, 1, 4, 0, &values, false);
        ADD_FAILURE() << "the host's exception did not reach the caller";
    } catch (const HostFailure& failure) {
        EXPECT_EQ(failure.code, 7);
    }
    EXPECT_TRUE(owned[0]->IsFunctionSupportable(FunctionResultValid));
    int analysis = 0, result = 0, qualifier = 0;
    owned[3]->GetCurrentAnalysisResult(analysis, result, qualifier);
    EXPECT_EQ(analysis, 0);  // not reached: the old selection
    EXPECT_TRUE(scene.IsResultValid());
    double lo = 0, hi = 0;
    EXPECT_TRUE(scene.GetResultRange(lo, hi));
    // The next selection reaches every meshset.
    EXPECT_TRUE(scene.SetCurrentAnalysisResult(1, 1, 4, 0, &values, false));
    owned[3]->GetCurrentAnalysisResult(analysis, result, qualifier);
    EXPECT_EQ(analysis, 1);
}

}  // namespace
}  // namespace corvane_test
