// A test scene: holds any number of meshsets per item type code (null entries allowed), can
// report a chosen count for a code (negative included), and records its notifications.
#ifndef CORVANE_TEST_RECORDING_SCENE_H
#define CORVANE_TEST_RECORDING_SCENE_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <map>
#include <vector>

namespace corvane_test {

// Stored meshsets and reported counts are kept apart, so a scene can claim more or fewer entries
// than it can hand out. Both queries log their arguments before answering, which lets a test check
// which codes and indexes were asked for and in what order.
class RecordingScene : public CorvaneDrawIt::CCorvaneDrawIt {
public:
    typedef CorvaneDrawIt::CCorvaneMeshsetBasic Meshset;

    RecordingScene(Nexil::CCorvaneInterface* pInterface) : CCorvaneDrawIt(pInterface) {}
    RecordingScene() {}

    CORVANE_SCENE_HOST_SLOTS()

public:
    // Places a meshset (or null) at the next index of a code.
    void Add(int itemTypeCode, Meshset* meshset) { meshsets[itemTypeCode].push_back(meshset); }
    // Makes GetMeshsetCount report this count for the code, whatever is stored.
    void OverrideCount(int itemTypeCode, int count) { countOverrides[itemTypeCode] = count; }
    // Empties what the scene answers with, but leaves the query logs, appliedAlphas and
    // sceneChanges as they are.
    void Clear() {
        meshsets.clear();
        countOverrides.clear();
    }

    // An override wins over the stored list. With two meshsets stored and an override of 5 the
    // answer is 5, and GetMeshset then returns null for indexes 2 to 4. A code with neither gives
    // 0.
    int GetMeshsetCount(int itemTypeCode) override {
        countQueries.push_back(itemTypeCode);
        std::map<int, int>::const_iterator o = countOverrides.find(itemTypeCode);
        if (o != countOverrides.end()) return o->second;
        std::map<int, std::vector<Meshset*>>::const_iterator it = meshsets.find(itemTypeCode);
        return it == meshsets.end() ? 0 : static_cast<int>(it->second.size());
    }
    // Null can mean an unknown code, an index outside the stored list or a null entry placed by
    // Add. The bounds come from the stored list and not from countOverrides, so an inflated count
    // cannot read past the vector.
    Meshset* GetMeshset(int itemTypeCode, int index) override {
        meshsetQueries.push_back(std::make_pair(itemTypeCode, index));
        std::map<int, std::vector<Meshset*>>::const_iterator it = meshsets.find(itemTypeCode);
        if (it == meshsets.end() || index < 0 || index >= static_cast<int>(it->second.size())) {
            return nullptr;
        }
        return it->second[static_cast<size_t>(index)];
    }
    void ApplyDrawItAlpha(unsigned char alpha) override { appliedAlphas.push_back(alpha); }
    void OnSceneChanged() override { ++sceneChanges; }

    // Plain pointers that the scene does not delete; each meshset must stay alive while the scene
    // can still hand it out.
    std::map<int, std::vector<Meshset*>> meshsets;
    std::map<int, int> countOverrides;
    std::vector<int> countQueries;
    std::vector<std::pair<int, int>> meshsetQueries;
    std::vector<unsigned char> appliedAlphas;
    int sceneChanges = 0;

    // The protected operations and record, opened for tests.
    using CCorvaneDrawIt::UpdateFunctionSupportFlag;
    using CCorvaneDrawIt::UpdateResultRangeByThreshold;
    using CCorvaneDrawIt::m_activeTool;
    using CCorvaneDrawIt::m_analysisCode;
    using CCorvaneDrawIt::m_animationOptions;
    using CCorvaneDrawIt::m_drawItAlpha;
    using CCorvaneDrawIt::m_drawItAlphaEnabled;
    using CCorvaneDrawIt::m_modelOutline;
    using CCorvaneDrawIt::m_modified;
    using CCorvaneDrawIt::m_pInterface;
    using CCorvaneDrawIt::m_pSettings;
    using CCorvaneDrawIt::m_reservedFlag1;
    using CCorvaneDrawIt::m_reservedFlag2;
    using CCorvaneDrawIt::m_reservedFlag3;
    using CCorvaneDrawIt::m_reservedValue;
    using CCorvaneDrawIt::m_resultCode;
    using CCorvaneDrawIt::m_resultQualifier;
    using CCorvaneDrawIt::m_resultScope;
    using CCorvaneDrawIt::m_solverType;
    using CCorvaneDrawIt::m_supportClipping;
    using CCorvaneDrawIt::m_supportIsoSurface;
    using CCorvaneDrawIt::m_supportSlicing;
    using CCorvaneDrawIt::m_analysisItem;
    using CCorvaneDrawIt::m_resultValid;
};

// Records the percentages a progress callback receives.
class ProgressRecorder {
public:
    ProgressRecorder() {
        // The callback receives a percentage and no context, so the static Report can reach an
        // instance only through this pointer. The recorder built last gets the reports.
        s_active = this;
        record.progressCallback = &ProgressRecorder::Report;
    }
    ~ProgressRecorder() { s_active = nullptr; }
    Nexil::SCorvaneNexilProgress record;
    std::vector<int> reports;

private:
    static int Report(int percentage) {
        // With no recorder alive the pointer is null and the report is dropped.
        if (s_active) s_active->reports.push_back(percentage);
        return 0;
    }
    static ProgressRecorder* s_active;
};

}  // namespace corvane_test

#endif
