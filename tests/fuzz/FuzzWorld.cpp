#include "FuzzWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "ExpectedPipelines.h"
#include "FuzzCheck.h"

namespace corvane_fuzz {

namespace {

using namespace CorvaneDrawIt;

const double kNoNodeBoxMin = 1e20;
const double kNoNodeBoxMax = -1e20;
const double kResultValueCap = 999999999999.99;
const double kUsableRangeLimit = 1e19;

struct Shape {
    int type;
    int corners;
};
const Shape kShapes[] = {{2, 3}, {3, 4}, {5, 4}, {6, 5}, {7, 6}, {9, 8}};

// Element types an input can create, the collected shapes more often.
const moab::EntityType kElementTypes[] = {
    moab::MBTRI, moab::MBQUAD, moab::MBTET,     moab::MBPYRAMID, moab::MBPRISM,
    moab::MBHEX, moab::MBEDGE, moab::MBPOLYGON, moab::MBKNIFE,   moab::MBPOLYHEDRON,
    moab::MBTRI, moab::MBQUAD, moab::MBTET,     moab::MBHEX,
};

double Coordinate(ByteReader& in) {
    const std::uint8_t selector = in.U8();
    if (selector < 200) return static_cast<double>(static_cast<std::int8_t>(in.U8())) / 4.0;
    return in.Number();
}

unsigned char Alpha(ByteReader& in) {
    const std::uint8_t selector = in.U8();
    return selector < 128 ? 255 : in.U8();
}

unsigned int Pack(const unsigned char rgb[3], unsigned char alpha) {
    return static_cast<unsigned int>(rgb[0]) | (static_cast<unsigned int>(rgb[1]) << 8) |
           (static_cast<unsigned int>(rgb[2]) << 16) | (static_cast<unsigned int>(alpha) << 24);
}

std::string UpToNul(const std::string& text) { return std::string(text.c_str()); }

}  // namespace

FuzzWorld::FuzzWorld() {}

FuzzWorld::~FuzzWorld() {
    while (!pool.empty()) Destroy(pool.size() - 1);
}

MeshsetEntry* FuzzWorld::Find(Basic* meshset) {
    for (MeshsetEntry& entry : pool) {
        if (entry.meshset == meshset) return &entry;
    }
    return nullptr;
}

void FuzzWorld::Destroy(std::size_t index) {
    pool[index].kind->destroy(pool[index].meshset);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
}

void FuzzWorld::Build(ByteReader& in) {
    db.unknownKeyAnswer = static_cast<UnknownKeyAnswer>(in.Pick(3));
    db.settings.solverKind = in.Code();
    db.settings.resultThreshold = in.Number();
    db.settingsAvailable = in.Pick(8) != 0;

    const unsigned nodeCount = in.Pick(24);
    for (unsigned i = 0; i < nodeCount; ++i) {
        const double x = Coordinate(in), y = Coordinate(in), z = Coordinate(in);
        db.AddNode(x, y, z);
    }

    // Database meshsets, each with the key of a meshset class so that objects find them.
    const std::vector<MeshsetKind>& kinds = MeshsetKinds();
    const unsigned meshsetCount = in.Pick(6);
    std::vector<std::size_t> kindOfMeshset;
    for (unsigned i = 0; i < meshsetCount; ++i) {
        const std::size_t kind = in.Pick(static_cast<unsigned>(kinds.size()));
        kindOfMeshset.push_back(kind);
        FuzzMeshDatabase::Meshset& meshset =
            db.meshsets[(db.AddMeshset(kinds[kind].itemTypeCode, static_cast<int>(in.Pick(3))) &
                         0x0FFFFFFFu) -
                        1];
        const std::uint8_t colorMask = in.U8();
        for (int c = 0; c < FuzzMeshDatabase::kColorCount; ++c) {
            if (colorMask & (1u << c)) {
                meshset.hasColor[c] = true;
                meshset.color[c] = in.U32();
            }
        }
        meshset.material = in.Text(8);
    }

    const unsigned elementCount = in.Pick(40);
    for (unsigned i = 0; i < elementCount; ++i) AddElement(in);

    const unsigned valueCount = 1 + in.Pick(3);
    for (unsigned i = 0; i < valueCount; ++i) NewValues(in);

    // One object per database meshset, with the key it was stored under.
    for (std::size_t i = 0; i < db.meshsets.size() && pool.size() < kMaxMeshsets; ++i) {
        const MeshsetKind& kind = kinds[kindOfMeshset[i]];
        FuzzState* state = nullptr;
        Basic* meshset = kind.create(&db, db.meshsets[i].childId, &state);
        pool.push_back(MeshsetEntry{meshset, state, &kind});
        CheckConnectivity(pool.back());
    }
}

unsigned int FuzzWorld::PickNodeHandle(ByteReader& in) {
    const std::uint8_t selector = in.U8();
    const unsigned int count = static_cast<unsigned int>(db.nodes.size());
    if (selector < 220) return 1 + in.Pick(count > 0 ? count : 1);
    if (selector < 235) return 0;
    if (selector < 250) return count + 1 + in.Pick(3);
    static const unsigned int kExtremes[] = {0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u, 0x7FFFFFFFu};
    if (selector < 253) return kExtremes[in.Pick(4)];
    return in.U32();
}

unsigned int FuzzWorld::PickElement(ByteReader& in) {
    unsigned total = 0;
    for (const std::vector<FuzzMeshDatabase::Element>& list : db.elements) {
        total += static_cast<unsigned>(list.size());
    }
    if (total == 0) return 0;
    unsigned index = in.Pick(total);
    for (const std::vector<FuzzMeshDatabase::Element>& list : db.elements) {
        if (index < list.size()) return list[index].handle;
        index -= static_cast<unsigned>(list.size());
    }
    return 0;
}

FuzzMeshDatabase::Meshset* FuzzWorld::PickDbMeshset(ByteReader& in, unsigned int* handle) {
    if (db.meshsets.empty()) return nullptr;
    const unsigned index = in.Pick(static_cast<unsigned>(db.meshsets.size()));
    if (handle) *handle = FuzzMeshDatabase::MakeHandle(moab::MBENTITYSET, index + 1);
    return &db.meshsets[index];
}

void FuzzWorld::AddElement(ByteReader& in) {
    const moab::EntityType type =
        kElementTypes[in.Pick(sizeof(kElementTypes) / sizeof(kElementTypes[0]))];
    const int corners = FuzzMeshDatabase::CornerNodes(type);
    const unsigned count =
        corners > 0 ? static_cast<unsigned>(corners) + in.Pick(3) : 1 + in.Pick(6);
    std::vector<unsigned int> nodes;
    for (unsigned i = 0; i < count; ++i) nodes.push_back(PickNodeHandle(in));
    const std::uint8_t gapSelector = in.U8();
    const unsigned int gap = gapSelector < 230   ? 0
                             : gapSelector < 250 ? in.Pick(1000)
                                                 : in.U32() & 0x0FFFFFFFu;
    const unsigned int handle = db.AddElement(type, nodes, gap);
    if (handle == 0) return;
    FuzzMeshDatabase::Meshset* meshset = in.Pick(8) != 0 ? PickDbMeshset(in, nullptr) : nullptr;
    if (meshset) meshset->elements.push_back(handle);
}

void FuzzWorld::NewValues(ByteReader& in) {
    if (values.size() >= kMaxValueVectors) return;
    const unsigned length = in.Pick(static_cast<unsigned>(db.nodes.size() + 4));
    std::unique_ptr<std::vector<double>> v(new std::vector<double>());
    for (unsigned i = 0; i < length; ++i) {
        v->push_back(in.U8() < 160 ? static_cast<double>(static_cast<std::int8_t>(in.U8()))
                                   : in.Number());
    }
    values.push_back(std::move(v));
}

std::vector<double>* FuzzWorld::PickValues(ByteReader& in) {
    const unsigned index = in.Pick(static_cast<unsigned>(values.size() + 1));
    return index < values.size() ? values[index].get() : nullptr;
}

void FuzzWorld::InvalidateBoxes() {
    for (MeshsetEntry& entry : pool) entry.state->boxFresh = false;
}

void FuzzWorld::RebuildAll() {
    for (MeshsetEntry& entry : pool) {
        entry.kind->createConnectivity(entry.meshset);
        CheckConnectivity(entry);
    }
}

void FuzzWorld::MeshOp(ByteReader& in) {
    switch (in.Pick(16)) {
        case 0: {
            const double x = Coordinate(in), y = Coordinate(in), z = Coordinate(in);
            db.AddNode(x, y, z);
            break;
        }
        case 1: {
            if (db.nodes.empty()) break;
            FuzzMeshDatabase::Node& node =
                db.nodes[in.Pick(static_cast<unsigned>(db.nodes.size()))];
            node.xyz[in.Pick(3)] = Coordinate(in);
            break;
        }
        case 2:
            AddElement(in);
            break;
        case 3: {
            const unsigned int element = PickElement(in);
            FuzzMeshDatabase::Meshset* meshset = PickDbMeshset(in, nullptr);
            FuzzMeshDatabase::Element* e = db.FindElement(element);
            if (e && e->alive && meshset) meshset->elements.push_back(element);
            break;
        }
        case 4: {
            FuzzMeshDatabase::Meshset* meshset = PickDbMeshset(in, nullptr);
            if (!meshset || meshset->elements.empty()) break;
            meshset->elements.erase(meshset->elements.begin() +
                                    in.Pick(static_cast<unsigned>(meshset->elements.size())));
            break;
        }
        case 5:
            db.DeleteElement(PickElement(in));
            RebuildAll();
            break;
        case 6: {
            FuzzMeshDatabase::Element* e = db.FindElement(PickElement(in));
            if (!e || !e->alive) break;
            const moab::EntityType type = FuzzMeshDatabase::TypeOf(e->handle);
            const int corners = FuzzMeshDatabase::CornerNodes(type);
            const unsigned count =
                corners > 0 ? static_cast<unsigned>(corners) + in.Pick(3) : 1 + in.Pick(6);
            std::vector<unsigned int> fresh;
            for (unsigned i = 0; i < count; ++i) fresh.push_back(PickNodeHandle(in));
            e->nodes.swap(fresh);  // the old storage is freed on leaving this scope
            e->answer = static_cast<ElementAnswer>(in.Pick(3));
            fresh = std::vector<unsigned int>();
            RebuildAll();
            break;
        }
        case 7: {
            FuzzMeshDatabase::Element* e = db.FindElement(PickElement(in));
            if (e) e->answer = static_cast<ElementAnswer>(in.Pick(3));
            break;
        }
        case 8: {
            FuzzMeshDatabase::Meshset* meshset = PickDbMeshset(in, nullptr);
            if (meshset) meshset->freeNodes.push_back(PickNodeHandle(in));
            break;
        }
        case 9: {
            FuzzMeshDatabase::Meshset* meshset = PickDbMeshset(in, nullptr);
            if (!meshset) break;
            const unsigned c = in.Pick(FuzzMeshDatabase::kColorCount);
            meshset->hasColor[c] = in.Bool();
            meshset->color[c] = in.U32();
            break;
        }
        case 10: {
            FuzzMeshDatabase::Meshset* meshset = PickDbMeshset(in, nullptr);
            if (meshset) meshset->material = in.Text(12);
            break;
        }
        case 11:
            NewValues(in);
            break;
        case 12: {
            std::vector<double>* v = PickValues(in);
            if (v && !v->empty()) (*v)[in.Pick(static_cast<unsigned>(v->size()))] = in.Number();
            break;
        }
        case 13:
            switch (in.Pick(3)) {
                case 0:
                    db.settings.solverKind = in.Code();
                    break;
                case 1:
                    db.settings.resultThreshold = in.Number();
                    break;
                default:
                    db.settingsAvailable = !db.settingsAvailable;
                    break;
            }
            break;
        case 14: {
            const std::vector<MeshsetKind>& kinds = MeshsetKinds();
            const int code = in.Bool()
                                 ? kinds[in.Pick(static_cast<unsigned>(kinds.size()))].itemTypeCode
                                 : in.Code();
            db.AddMeshset(code, static_cast<int>(in.Pick(4)));
            break;
        }
        default:
            db.unknownKeyAnswer = static_cast<UnknownKeyAnswer>(in.Pick(3));
            break;
    }
    InvalidateBoxes();
}

int FuzzWorld::LifecycleOp(ByteReader& in, void (*onDestroy)(void*, Basic*), void* context) {
    const std::vector<MeshsetKind>& kinds = MeshsetKinds();
    const unsigned op = in.Pick(6);
    if (op <= 3 && pool.size() >= kMaxMeshsets) return -1;
    switch (op) {
        case 0:
        case 1: {
            const MeshsetKind& kind = kinds[in.Pick(static_cast<unsigned>(kinds.size()))];
            Nexil::CCorvaneInterface* pInterface = in.Pick(8) != 0 ? &db : nullptr;
            FuzzState* state = nullptr;
            Basic* meshset = kind.create(pInterface, static_cast<int>(in.Pick(4)), &state);
            pool.push_back(MeshsetEntry{meshset, state, &kind});
            CORVANE_FUZZ_CHECK(meshset->GetMeshsetId() == kind.itemTypeCode, "%s", kind.name);
            if (pInterface && meshset->GetMeshsetHandel() != 0) {
                CheckConnectivity(pool.back());
            } else {
                for (const Shape& shape : kShapes) {
                    CORVANE_FUZZ_CHECK(meshset->GetConnectivityPtr(shape.type)->empty(),
                                       "a meshset without interface or handle has elements");
                }
            }
            return static_cast<int>(pool.size() - 1);
        }
        case 2: {
            const MeshsetKind& kind = kinds[in.Pick(static_cast<unsigned>(kinds.size()))];
            FuzzState* state = nullptr;
            Basic* meshset = kind.createDefault(&state);
            pool.push_back(MeshsetEntry{meshset, state, &kind});
            CORVANE_FUZZ_CHECK(meshset->GetMeshsetId() == -1 && meshset->GetMeshsetHandel() == 0,
                               "default-constructed %s", kind.name);
            return static_cast<int>(pool.size() - 1);
        }
        case 3: {
            if (pool.empty()) return -1;
            const MeshsetEntry source = pool[in.Pick(static_cast<unsigned>(pool.size()))];
            FuzzState* state = nullptr;
            Basic* meshset = source.kind->copy(source.meshset, &state);
            pool.push_back(MeshsetEntry{meshset, state, source.kind});
            for (const Shape& shape : kShapes) {
                const Basic::ConnectivityList* a = source.meshset->GetConnectivityPtr(shape.type);
                const Basic::ConnectivityList* b = meshset->GetConnectivityPtr(shape.type);
                CORVANE_FUZZ_CHECK(a != b && *a == *b, "a copy's lists differ from its source's");
            }
            CORVANE_FUZZ_CHECK(meshset->GetResultValuePtr() == source.meshset->GetResultValuePtr(),
                               "a copy does not share the result values");
            return static_cast<int>(pool.size() - 1);
        }
        case 4: {
            if (pool.empty()) return -1;
            MeshsetEntry& target = pool[in.Pick(static_cast<unsigned>(pool.size()))];
            MeshsetEntry& source = pool[in.Pick(static_cast<unsigned>(pool.size()))];
            if (target.kind != source.kind) return -1;
            target.kind->assign(target.meshset, source.meshset);
            return -1;
        }
        default: {
            if (pool.empty()) return -1;
            const std::size_t index = in.Pick(static_cast<unsigned>(pool.size()));
            if (onDestroy) onDestroy(context, pool[index].meshset);
            Destroy(index);
            return -1;
        }
    }
}

void FuzzWorld::MeshsetOp(ByteReader& in, MeshsetEntry& entry) {
    Basic* m = entry.meshset;
    FuzzState& state = *entry.state;
    switch (in.Pick(20)) {
        case 0: {
            m->SetAttribute();
            int analysis = -1;
            m->GetCurrentAnalysis(analysis);
            double lo = -1, hi = -1;
            entry.kind->storedRange(m, lo, hi);
            double box[6];
            m->GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
            CORVANE_FUZZ_CHECK(analysis == 0 && lo == 0.0 && hi == 0.0 && !m->HasResultRange(),
                               "SetAttribute left a result on %s", entry.kind->name);
            CORVANE_FUZZ_CHECK(box[0] == 0 && box[1] == 1 && box[2] == 0 && box[3] == 1 &&
                                   box[4] == 0 && box[5] == 1,
                               "SetAttribute did not reset the box");
            CheckReconciled(entry);
            break;
        }
        case 1: {
            const int scope = in.Code();
            int analysis = 0, result = 0;
            in.Selection(analysis, result);
            const int qualifier = in.Code();
            std::vector<double>* v = PickValues(in);
            const bool valid = m->SetCurrentAnalysisResult(scope, analysis, result, qualifier, v);
            CORVANE_FUZZ_CHECK(valid == m->IsFunctionSupportable(FunctionResultValid),
                               "SetCurrentAnalysisResult returned what the table does not say");
            int a = 0, r = 0, q = 0;
            m->GetCurrentAnalysisResult(a, r, q);
            CORVANE_FUZZ_CHECK(
                a == analysis && r == result && q == qualifier && m->GetResultValuePtr() == v,
                "the binding was not stored");
            CheckBinding(entry);
            break;
        }
        case 2:
            m->SetRepresentation(static_cast<eRepresentation>(in.Code()), in.Bool());
            break;
        case 3:
            m->SetResultModelOutline(static_cast<eModelOutline>(in.Code()));
            break;
        case 4:
            m->SetDrawItAlpha(Alpha(in));
            break;
        case 5:
            m->SetMeshsetAlpha(Alpha(in));
            break;
        case 6: {
            const int index = static_cast<int>(in.Pick(9)) - 1;
            const unsigned char rgb[3] = {in.U8(), in.U8(), in.U8()};
            unsigned char before[3] = {0, 0, 0};
            m->GetColorByIndex(index < 0 || index > 6 ? 0 : index, before[0], before[1], before[2]);
            m->SetColorByIndex(index, rgb[0], rgb[1], rgb[2]);
            if (index < 0 || index > 6) break;
            typedef void (Basic::*NamedGetter)(unsigned char&, unsigned char&, unsigned char&)
                const;
            static const NamedGetter kGetters[7] = {
                &Basic::GetModelColor,        &Basic::GetNodeColor,
                &Basic::GetEdgeColor,         &Basic::GetFeatureEdgeColor,
                &Basic::GetBoundaryEdgeColor, &Basic::GetNormalVectorColor,
                &Basic::GetBBoxColor};
            unsigned char after[3] = {0, 0, 0}, named[3] = {0, 0, 0};
            m->GetColorByIndex(index, after[0], after[1], after[2]);
            (m->*kGetters[index])(named[0], named[1], named[2]);
            CORVANE_FUZZ_CHECK(std::memcmp(rgb, after, 3) == 0 && std::memcmp(rgb, named, 3) == 0,
                               "colour %d not stored", index);
            const FuzzMeshDatabase::Meshset* stored =
                state.hasInterface && m->GetMeshsetHandel() != 0
                    ? db.FindMeshset(m->GetMeshsetHandel())
                    : nullptr;
            if (stored) {
                unsigned char alpha = 0;
                m->GetMeshsetAlpha(alpha);
                CORVANE_FUZZ_CHECK(
                    stored->hasColor[index] && stored->color[index] == Pack(rgb, alpha),
                    "colour %d not written to the host", index);
            }
            break;
        }
        case 7:
            m->UpdateDefaultAttribute();
            CheckReconciled(entry);
            break;
        case 8:
            entry.kind->createConnectivity(m);
            CheckConnectivity(entry);
            break;
        case 9:
            entry.kind->cleanConnectivity(m);
            for (const Shape& shape : kShapes) {
                CORVANE_FUZZ_CHECK(
                    m->GetConnectivityPtr(shape.type) && m->GetConnectivityPtr(shape.type)->empty(),
                    "CleanConnectivity left elements");
            }
            break;
        case 10:
            CheckMeshsetBox(entry, m->UpdateBBox());
            break;
        case 11:
            m->SetSolverType(static_cast<eDrawItSolverType>(in.Code()));
            break;
        case 12: {
            const bool before = m->GetVisibility();
            const bool visible = in.Bool();
            CORVANE_FUZZ_CHECK(
                m->SetVisibility(visible) == (visible != before) && m->GetVisibility() == visible,
                "SetVisibility");
            break;
        }
        case 13: {
            const std::string text = in.Text(10);
            m->SetMaterialInfo(text);
            std::string out = "x";
            m->GetMaterialInfo(out);
            CORVANE_FUZZ_CHECK(out == UpToNul(text), "material text not cut at the NUL");
            break;
        }
        case 14: {
            const int index = in.Code();
            bool table[9];
            entry.kind->supportTable(m, table);
            const bool expected = index >= 0 && index <= 8 && table[index];
            CORVANE_FUZZ_CHECK(
                m->IsFunctionSupportable(static_cast<eFunctionSupportTable>(index)) == expected,
                "IsFunctionSupportable(%d)", index);
            break;
        }
        case 15: {
            const bool had = m->HasResultRange();
            const bool found = entry.kind->updateResultRange(m);
            double lo = 0, hi = 0;
            entry.kind->storedRange(m, lo, hi);
            CORVANE_FUZZ_CHECK(found ? lo <= hi : (lo == 0.0 && hi == 0.0),
                               "UpdateResultRange gave [%g, %g] found %d", lo, hi, found);
            CORVANE_FUZZ_CHECK(m->HasResultRange() == had, "UpdateResultRange set the found flag");
            break;
        }
        case 16: {
            const int type = in.Code();
            bool collected = false;
            for (const Shape& shape : kShapes) collected = collected || shape.type == type;
            CORVANE_FUZZ_CHECK((m->GetConnectivityPtr(type) != nullptr) == collected,
                               "GetConnectivityPtr(%d)", type);
            break;
        }
        case 17: {
            const int analysis = in.Code(), result = in.Code();
            const eDrawItSolverType solver = static_cast<eDrawItSolverType>(in.Code());
            volatile bool sink = Basic::IsAirtrapWeldline(analysis, result) ||
                                 Basic::IsGateContribution(analysis, result) ||
                                 Basic::IsMeltingCore(analysis, result) ||
                                 Basic::IsOpticsPattern(analysis, result) ||
                                 Basic::IsShellVelocityVector(solver, analysis, result) ||
                                 Basic::IsFiberOrientationSkin(analysis, result) ||
                                 Basic::IsFiberOrientationCore(analysis, result) ||
                                 Basic::IsShellFiberOrientationLayer(solver, analysis, result) ||
                                 Basic::IsNodeBasedVector(analysis, result) ||
                                 Basic::IsSurfaceUnify(solver, analysis, result);
            (void)sink;
            m->SetDrawFeatureEdge(in.Bool());
            m->SetDrawAxis(in.Bool());
            m->SetDrawBBox(in.Bool());
            m->SetShowTips(in.Bool());
            break;
        }
        case 18:
            state.hookAction = static_cast<int>(in.Pick(4));
            break;
        default:
            entry.kind->runPipeline(m, in.Bool());
            break;
    }
}

void FuzzWorld::CheckReconciled(const MeshsetEntry& entry) {
    Basic* m = entry.meshset;
    const FuzzMeshDatabase::Meshset* stored =
        entry.state->hasInterface && m->GetMeshsetHandel() != 0
            ? db.FindMeshset(m->GetMeshsetHandel())
            : nullptr;
    if (!stored) return;
    for (int c = 0; c < FuzzMeshDatabase::kColorCount; ++c) {
        unsigned char rgb[3];
        m->GetColorByIndex(c, rgb[0], rgb[1], rgb[2]);
        CORVANE_FUZZ_CHECK(stored->hasColor[c] && (stored->color[c] & 0xFFFFFFu) == Pack(rgb, 0),
                           "%s: colour %d differs from the host's after reconciling",
                           entry.kind->name, c);
    }
    std::string text;
    m->GetMaterialInfo(text);
    CORVANE_FUZZ_CHECK(text == UpToNul(stored->material), "%s: material text not taken",
                       entry.kind->name);
}

void FuzzWorld::CheckAll() {
    for (const MeshsetEntry& entry : pool) CheckMeshset(entry);
}

void FuzzWorld::CheckMeshset(const MeshsetEntry& entry) {
    Basic* m = entry.meshset;
    const FuzzState& state = *entry.state;
    const char* name = entry.kind->name;

    // The pair is the one representation, alpha and outline selected at the last choice.
    eRepresentation representation;
    eModelOutline outline;
    unsigned char alpha;
    m->GetRepresentation(representation);
    m->GetResultModelOutline(outline);
    m->GetDrawItAlpha(alpha);
    CORVANE_FUZZ_CHECK(representation == state.representation && outline == state.outline &&
                           alpha == state.drawItAlpha,
                       "%s holds representation %d outline %d alpha %d, set %d %d %d", name,
                       representation, outline, alpha, state.representation, state.outline,
                       state.drawItAlpha);
    for (int gpu = 0; gpu < 2; ++gpu) {
        const int expected =
            state.pipelineChosen
                ? ExpectedPipeline(state.representationAtChoice, state.alphaAtChoice,
                                   state.outlineAtChoice, gpu != 0)
                : 0;
        CORVANE_FUZZ_CHECK(
            entry.kind->pipelineIs(m, gpu != 0, expected),
            "%s: %s pipeline is not number %d (representation %d alpha %d outline %d)", name,
            gpu ? "GPU" : "IM", expected, state.representationAtChoice, state.alphaAtChoice,
            state.outlineAtChoice);
        entry.kind->runPipeline(m, gpu != 0);
        const int* primitives = ExpectedPrimitives(expected);
        int count = 0;
        while (primitives[count] != 0) ++count;
        CORVANE_FUZZ_CHECK(state.traceLength == count, "%s: pipeline %d called %d primitives", name,
                           expected, state.traceLength);
        for (int i = 0; i < count; ++i) {
            CORVANE_FUZZ_CHECK(state.trace[i] == primitives[i], "%s: pipeline %d, call %d", name,
                               expected, i);
        }
    }

    // The support table.
    bool t[9];
    entry.kind->supportTable(m, t);
    CORVANE_FUZZ_CHECK(t[FunctionIsoSurface] == t[FunctionSlicing],
                       "%s: entry 5 differs from entry 4", name);
    CORVANE_FUZZ_CHECK(t[FunctionAnalysisItemMirror] == t[FunctionAnalysisItem],
                       "%s: entry 2 differs from entry 1", name);
    if (!state.supportComputed) {
        for (bool entryValue : t)
            CORVANE_FUZZ_CHECK(!entryValue, "%s: table set before any rule ran", name);
    } else {
        const int r = state.representationAtSupport;
        const bool shell = state.solverAtSupport == DrawItSolverShell;
        const bool empty = shell ? entry.kind->emptyShellRules : entry.kind->emptySolidRules;
        CORVANE_FUZZ_CHECK(t[FunctionResultDisplay] == (t[FunctionResultValid] && r >= 6 && r <= 8),
                           "%s: entry 6 under representation %d", name, r);
        CORVANE_FUZZ_CHECK(t[FunctionWireframeOverlay] == (!empty && (r == 5 || r == 8)),
                           "%s: entry 7 under representation %d", name, r);
        if (shell) {
            CORVANE_FUZZ_CHECK(
                !t[FunctionClipping] && !t[FunctionSlicing] && !t[FunctionIsoSurface],
                "%s: a section function under the shell solver", name);
        }
        if (empty) {
            for (bool entryValue : t)
                CORVANE_FUZZ_CHECK(!entryValue, "%s: the empty rules granted", name);
        }
    }

    // A range reported as found is ordered.
    double lo = 0, hi = 0;
    const bool valid = m->GetResultRange(lo, hi);
    CORVANE_FUZZ_CHECK(valid == t[FunctionResultValid], "%s: GetResultRange validity", name);
    if (valid && m->HasResultRange()) {
        CORVANE_FUZZ_CHECK(lo <= hi, "%s: valid range [%g, %g] is inverted", name, lo, hi);
    }

    std::string text;
    m->GetMaterialInfo(text);
    CORVANE_FUZZ_CHECK(text.find('\0') == std::string::npos, "%s: material text holds NUL", name);
}

void FuzzWorld::CheckBinding(const MeshsetEntry& entry) {
    Basic* m = entry.meshset;
    double lo = 0, hi = 0;
    const bool valid = m->GetResultRange(lo, hi);
    const std::vector<double>* v = m->GetResultValuePtr();
    bool found = false;
    double expectedLo = 0, expectedHi = 0;
    if (valid && entry.state->hasInterface && v) {
        double a = 1e20, b = -1e20;
        for (const Shape& shape : kShapes) {
            for (const unsigned int* nodes : *m->GetConnectivityPtr(shape.type)) {
                if (!nodes) continue;
                for (int c = 0; c < shape.corners; ++c) {
                    const unsigned int h = nodes[c];
                    if (h == 0 || h > v->size()) continue;
                    const double value = (*v)[h - 1];
                    if (!(value < kResultValueCap)) continue;
                    if (value < a) a = value;
                    if (value > b) b = value;
                }
            }
        }
        found = a <= kUsableRangeLimit && b >= -kUsableRangeLimit;
        if (found) {
            expectedLo = a;
            expectedHi = b;
        }
    }
    CORVANE_FUZZ_CHECK(m->HasResultRange() == found && lo == expectedLo && hi == expectedHi,
                       "%s: bound range [%g, %g] found %d, expected [%g, %g] found %d",
                       entry.kind->name, lo, hi, m->HasResultRange(), expectedLo, expectedHi,
                       found);
}

void FuzzWorld::CheckConnectivity(const MeshsetEntry& entry) {
    Basic* m = entry.meshset;
    const unsigned int handle = m->GetMeshsetHandel();
    if (!entry.state->hasInterface || handle == 0) return;  // the lists are left as they were
    const FuzzMeshDatabase::Meshset* stored = db.FindMeshset(handle);
    for (const Shape& shape : kShapes) {
        std::vector<unsigned int> expected;
        if (stored) {
            for (unsigned int h : stored->elements) {
                if (static_cast<int>(FuzzMeshDatabase::TypeOf(h)) == shape.type)
                    expected.push_back(h);
            }
        }
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        const Basic::ConnectivityList& list = *m->GetConnectivityPtr(shape.type);
        CORVANE_FUZZ_CHECK(list.size() == expected.size(),
                           "%s: %zu elements of type %d, host has %zu", entry.kind->name,
                           list.size(), shape.type, expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const FuzzMeshDatabase::Element* e = db.FindElement(expected[i]);
            const unsigned int* pointer =
                e->alive && e->answer == ElementAnswer::Pointer ? e->nodes.data() : nullptr;
            CORVANE_FUZZ_CHECK(list[i] == pointer,
                               "%s: element %zu of type %d holds a wrong pointer", entry.kind->name,
                               i, shape.type);
        }
    }
}

void FuzzWorld::VertexHandles(const MeshsetEntry& entry, std::vector<unsigned int>& out) {
    out.clear();
    if (entry.state->hasInterface) db.VertexHandles(entry.meshset->GetMeshsetHandel(), out);
}

void FuzzWorld::CheckMeshsetBox(const MeshsetEntry& entry, bool found) {
    const char* name = entry.kind->name;
    if (!entry.state->hasInterface) {
        CORVANE_FUZZ_CHECK(!found, "%s: a box found without interface", name);
        return;
    }
    std::vector<unsigned int> vertices;
    VertexHandles(entry, vertices);
    CORVANE_FUZZ_CHECK(found == !vertices.empty(), "%s: UpdateBBox returned %d for %zu vertices",
                       name, found, vertices.size());
    double box[6];
    entry.meshset->GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    for (int axis = 0; axis < 3; ++axis) {
        const double lo = box[2 * axis], hi = box[2 * axis + 1];
        bool loAttained = lo == kNoNodeBoxMin, hiAttained = hi == kNoNodeBoxMax;
        for (unsigned int h : vertices) {
            const FuzzMeshDatabase::Node* node = db.FindNode(h);
            if (!node) continue;
            const double c = node->xyz[axis];
            if (std::isfinite(c)) {
                CORVANE_FUZZ_CHECK(lo <= c && c <= hi,
                                   "%s: node %u at %g outside [%g, %g] on axis %d", name, h, c, lo,
                                   hi, axis);
            }
            loAttained = loAttained || c == lo;
            hiAttained = hiAttained || c == hi;
        }
        CORVANE_FUZZ_CHECK(loAttained && hiAttained, "%s: box [%g, %g] on axis %d is no node's",
                           name, lo, hi, axis);
    }
}

}  // namespace corvane_fuzz
