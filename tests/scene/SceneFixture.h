// The scene tests' fixture: a recording scene on the test database, with helpers that place
// test meshsets (known to the database, so colours reach its store) and meshsets whose one
// triangle carries chosen result values.
#ifndef CORVANE_TEST_SCENE_FIXTURE_H
#define CORVANE_TEST_SCENE_FIXTURE_H

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "RecordingMeshset.h"
#include "RecordingScene.h"
#include "TestMeshDatabase.h"

namespace corvane_test {

// A test meshset that notes what it saw when the scene's calls reached it.
class ObservingMeshset final : public Recording<TestBasicMeshsetBase> {
public:
    typedef Recording<TestBasicMeshsetBase> Base;
    using Base::Base;

    CorvaneDrawIt::eDrawItSolverType solverAtInitialize = CorvaneDrawIt::DrawItSolverShell;
    std::vector<CorvaneDrawIt::eRepresentation> representationsAtSupportRun;
    int modelColorOverrideCalls = 0;

    void InitializeMeshset() override {
        solverAtInitialize = GetSolverType();
        Base::InitializeMeshset();
    }
    void SetModelColor(unsigned char red, unsigned char green, unsigned char blue) override {
        ++modelColorOverrideCalls;
        Base::SetModelColor(red, green, blue);
    }

protected:
    void UpdateFunctionTablesShell() override {
        representationsAtSupportRun.push_back(m_representation);
        Base::UpdateFunctionTablesShell();
    }
};

class SceneTest : public ::testing::Test {
protected:
    TestMeshDatabase db;
    RecordingScene scene{&db};
    // The result values of the ranged meshsets: the value of node h stands at h - 1.
    std::vector<double> values;

    // A meshset known to the database, placed at the next index of its code.
    ObservingMeshset& AddMeshset(int itemTypeCode) {
        const int childId = static_cast<int>(scene.meshsets[itemTypeCode].size());
        db.AddMeshset(itemTypeCode, childId);
        m_meshsets.emplace_back(&db, itemTypeCode, childId);
        ObservingMeshset& meshset = m_meshsets.back();
        scene.Add(itemTypeCode, &meshset);
        return meshset;
    }

    // A meshset with one triangle whose three corner nodes carry the values; the shell rules
    // make any result valid for it.
    ObservingMeshset& AddRangedMeshset(int itemTypeCode, double a, double b, double c) {
        const int childId = static_cast<int>(scene.meshsets[itemTypeCode].size());
        const unsigned int handle = db.AddMeshset(itemTypeCode, childId);
        std::vector<unsigned int> nodes;
        for (double v : {a, b, c}) {
            nodes.push_back(db.AddNode(0.0, 0.0, 0.0));
            values.resize(nodes.back());
            values[nodes.back() - 1] = v;
        }
        db.AddElement(handle, moab::MBTRI, nodes);
        m_meshsets.emplace_back(&db, itemTypeCode, childId);
        ObservingMeshset& meshset = m_meshsets.back();
        meshset.shellTable[CorvaneDrawIt::FunctionResultValid] = true;
        scene.Add(itemTypeCode, &meshset);
        return meshset;
    }

    // Binds a selection to every meshset of the scene.
    bool Select(int analysisCode, int resultCode) {
        return scene.SetCurrentAnalysisResult(1, analysisCode, resultCode, 0, &values, false);
    }

private:
    std::list<ObservingMeshset> m_meshsets;  // stable addresses for the scene's pointers
};

}  // namespace corvane_test

#endif
