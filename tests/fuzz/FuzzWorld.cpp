/*
 * Turns a stream of bytes into a mesh database, a pool of meshsets and operations on both, and
 * aborts when the library's answers differ from the accounts kept beside it. Build lays out the
 * first state; MeshOp, LifecycleOp and MeshsetOp then change the mesh, the pool or one meshset,
 * and CheckAll compares each pooled meshset with its FuzzState. Database queries and meshset hooks
 * end up in Trigger, which can run HostAction in the middle of a library call. A call can
 * therefore change the pool or the mesh under its caller, so pool entries are copied by value,
 * running objects are marked busy, and objects are looked up again by address. Three counters
 * (m_meshEpoch, listOps, m_actionsRun) are read before a call and compared after it to decide
 * whether an expectation still holds.
 */
#include "FuzzWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "FuzzCheck.h"

namespace corvane_fuzz {

namespace {

using namespace CorvaneDrawIt;
using corvane_test::HostCall;
using corvane_test::kTestElementShapes;

// The bounds of an axis on which no coordinate counted, the low one above the high one.
// CheckMeshsetBox accepts them, since a meshset's vertex handles may all name no node.
const double kNoNodeBoxMin = 1e20;
const double kNoNodeBoxMax = -1e20;
// CheckBinding leaves out values that are not below this cap: 999999999999.98 counts,
// 999999999999.99 does not. ByteReader::Number offers both, so the edge is met often.
const double kResultValueCap = 999999999999.99;
// A range counts as found when its low end is at most this and its high end at least the negative
// of it. The walk's starting values of 1e20 and -1e20 fail both tests.
const double kUsableRangeLimit = 1e19;
// Trigger points number the database calls first and the HostHook values after them. The two
// ranges stay apart as long as GetSettings has the highest value in HostCall; a call added after
// it would share its number with a hook.
const int kHostCallCount = static_cast<int>(HostCall::GetSettings) + 1;
const int kTriggerPoints = kHostCallCount + static_cast<int>(HostHook::Count);
// Bulk additions and host actions stop here, so that an input stays quick to run: an action
// armed to fire again may otherwise rebuild every meshset at every host call.
const std::size_t kMaxElements = 8000;
const unsigned int kMaxActions = 24;

// Element types an input can create, the collected shapes more often.
const moab::EntityType kElementTypes[] = {
    moab::MBTRI, moab::MBQUAD, moab::MBTET,     moab::MBPYRAMID, moab::MBPRISM,
    moab::MBHEX, moab::MBEDGE, moab::MBPOLYGON, moab::MBKNIFE,   moab::MBPOLYHEDRON,
    moab::MBTRI, moab::MBQUAD, moab::MBTET,     moab::MBHEX,
};

// About four in five coordinates are quarter steps from -32 to 31.75, so nodes often coincide or
// share a plane. The rest come from Number and may be infinite or NaN, which CheckMeshsetBox has
// to allow for.
double Coordinate(ByteReader& in) {
    const std::uint8_t selector = in.U8();
    if (selector < 200) return static_cast<double>(static_cast<std::int8_t>(in.U8())) / 4.0;
    return in.Number();
}

// Half of the selectors give the opaque 255 outright; the others read a second byte, which may be
// 255 as well.
unsigned char Alpha(ByteReader& in) {
    const std::uint8_t selector = in.U8();
    return selector < 128 ? 255 : in.U8();
}

// Red goes into the lowest byte and alpha into the highest: {1, 2, 3} with alpha 255 gives
// 0xFF030201. An alpha of 0 leaves the bare 24-bit colour, which CheckReconciled uses to compare
// without alpha.
unsigned int Pack(const unsigned char rgb[3], unsigned char alpha) {
    return static_cast<unsigned int>(rgb[0]) | (static_cast<unsigned int>(rgb[1]) << 8) |
           (static_cast<unsigned int>(rgb[2]) << 16) | (static_cast<unsigned int>(alpha) << 24);
}

// Going through c_str drops the first NUL and what follows it, which is the text the library is
// expected to keep. ByteReader::Text plants NULs on purpose.
std::string UpToNul(const std::string& text) { return std::string(text.c_str()); }

// Stricter than == on zeros, as 0.0 and -0.0 differ here, and looser on NaN, which equals itself
// when the bits agree.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Counts up while it lives, so that a host exception unwinds the count too.
class DepthGuard {
public:
    // The step may be negative: HostAction passes -1 to reopen Trigger for the length of a
    // scene-wide operation.
    DepthGuard(int& depth, int by) : m_depth(depth), m_by(by) { m_depth += m_by; }
    ~DepthGuard() { m_depth -= m_by; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
    int m_by;
};

// Names the object whose rebuild runs while it lives.
class RebuildingGuard {
public:
    // The null entry matters: it covers an outer rebuild, so that a huge answer given while a
    // meshset is being constructed is not charged to that outer object. The push comes first, so
    // if it throws the count has not been raised.
    RebuildingGuard(std::vector<FuzzState*>& stack, FuzzState* state) : m_stack(stack) {
        m_stack.push_back(state);
        if (state) ++state->rebuilding;  // null: a rebuild of no tracked meshset
    }
    ~RebuildingGuard() {
        // Guards end in the reverse order of their making, so the top of the stack is this guard's
        // own state. That state must still exist here, which is one reason why TrackedRebuild
        // keeps the object busy.
        if (m_stack.back()) --m_stack.back()->rebuilding;
        m_stack.pop_back();
    }
    RebuildingGuard(const RebuildingGuard&) = delete;
    RebuildingGuard& operator=(const RebuildingGuard&) = delete;

private:
    std::vector<FuzzState*>& m_stack;
};

}  // namespace

// While this is off, host action 13 reads no further byte and does nothing. The same input
// therefore decodes differently with it on, from that action onward.
bool g_playHugeRanges = false;

FuzzWorld::FuzzWorld(ByteReader& in) : m_in(in) {
    db.beforeAnswer = [this](HostCall call) { Trigger(static_cast<int>(call)); };
    // The answer belongs to the innermost tracked rebuild; outside one (a meshset being
    // built) what the lists hold is no longer known.
    db.onHugeAnswer = [this](moab::EntityType type) {
        FuzzState* state = m_rebuilding.empty() ? nullptr : m_rebuilding.back();
        if (state) {
            // TrackedRebuild collects these pairs afterwards to learn which of its lists must come
            // out empty.
            m_hugeAnswers.push_back(std::make_pair(state, type));
        } else {
            // Create compares the epoch from before and after the construction, so raising it
            // makes Create mark the lists as unknown instead of taking a snapshot.
            ++m_meshEpoch;
        }
    };
    // Meshset hooks find their host through this single global, so one world at a time can serve
    // them.
    g_fuzzHost = this;
}

FuzzWorld::~FuzzWorld() {
    // Both routes into Trigger are cut before the pool is emptied. Otherwise a call made during
    // destruction could start a host action that picks from the pool or changes it.
    db.beforeAnswer = nullptr;
    g_fuzzHost = nullptr;
    while (!pool.empty()) Destroy(pool.size() - 1);
}

// Returns null for a meshset that has left the pool or has not entered it yet. The pointer leads
// into the pool and may not outlive a change to it, so callers hand the entry on by value.
MeshsetEntry* FuzzWorld::Find(Basic* meshset) {
    for (MeshsetEntry& entry : pool) {
        if (entry.meshset == meshset) return &entry;
    }
    return nullptr;
}

void FuzzWorld::Destroy(std::size_t index) {
    // Copied because the erase below ends the pool's own entry. The object leaves the pool before
    // the scene is told and before it is destroyed, so Find and PickEntry cannot return it while
    // it is going away.
    const MeshsetEntry entry = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    if (scene) scene->Destroyed(entry.meshset);
    entry.kind->destroy(entry.meshset);
}

// Selectors 0 to 6 give 0, 1 or 2, with 0 slightly favoured (from 0, 3 and 6). Selector 7 takes a
// code of any kind.
int FuzzWorld::PickSolver() {
    const unsigned selector = m_in.Pick(8);
    if (selector < 7) return static_cast<int>(selector % 3);
    return m_in.Code();
}

// The order of the steps matters: node handles and value lengths depend on the node count,
// elements need meshsets to go into, and the objects come last because their constructors look up
// what is stored by then.
void FuzzWorld::Build() {
    db.unknownKeyAnswer = static_cast<corvane_test::UnknownKeyAnswer>(m_in.Pick(3));
    db.settings.solverKind = PickSolver();
    db.settings.resultThreshold = m_in.Number();
    db.settingsAvailable = m_in.Pick(8) != 0;

    const unsigned nodeCount = m_in.Pick(24);
    for (unsigned i = 0; i < nodeCount; ++i) {
        // Separate declarators fix the order in which x, y and z are read. Inside the call's
        // argument list the compiler could choose the order, and one input would give different
        // meshes on different builds.
        const double x = Coordinate(m_in), y = Coordinate(m_in), z = Coordinate(m_in);
        db.AddNode(x, y, z);
    }

    // Database meshsets, each with the key of a meshset class so that objects find them.
    const std::vector<MeshsetKind>& kinds = MeshsetKinds();
    const unsigned meshsetCount = m_in.Pick(6);
    std::vector<std::size_t> kindOfMeshset;
    for (unsigned i = 0; i < meshsetCount; ++i) {
        const std::size_t kind = m_in.Pick(static_cast<unsigned>(kinds.size()));
        kindOfMeshset.push_back(kind);
        const int child = static_cast<int>(m_in.Pick(3));
        const unsigned int handle = db.AddMeshset(kinds[kind].itemTypeCode, child);
        // Runs parallel to the database's meshsets in the order they were added, and MeshOp
        // appends to it too. The object loop below relies on that to pair a kind with its child
        // id.
        m_childOfMeshset.push_back(child);
        const std::uint8_t colorMask = m_in.U8();
        for (int c = 0; c < Basic::kColorCount; ++c) {
            if (colorMask & (1u << c)) db.StoreColor(handle, c, m_in.U32());
        }
        db.SetMaterial(handle, m_in.Text(8));
    }

    const unsigned elementCount = m_in.Pick(40);
    for (unsigned i = 0; i < elementCount; ++i) AddElement();

    // One to three vectors, so at least one real choice exists beside the null that PickValues can
    // return.
    const unsigned valueCount = 1 + m_in.Pick(3);
    for (unsigned i = 0; i < valueCount; ++i) NewValues();

    // One object per database meshset, with the key it was stored under.
    for (std::size_t i = 0; i < kindOfMeshset.size() && pool.size() < kMaxMeshsets; ++i) {
        const MeshsetKind& kind = kinds[kindOfMeshset[i]];
        pool.push_back(Create(kind, &db, m_childOfMeshset[i]));
    }
}

// The object enters the pool after this returns, when the caller pushes it. While its constructor
// runs, Find returns null for it and host actions cannot pick, clean or destroy it.
MeshsetEntry FuzzWorld::Create(const MeshsetKind& kind, Nexil::CCorvaneInterface* pInterface,
                               int childId) {
    FuzzState* state = nullptr;
    const unsigned int epoch = m_meshEpoch;
    Basic* meshset = nullptr;
    {
        // Tells host actions that an object exists whose lists the pool does not show; element
        // storage is not freed while the count is above 0.
        DepthGuard constructing(m_constructing, 1);
        RebuildingGuard rebuilding(m_rebuilding, nullptr);
        meshset = kind.create(pInterface, childId, &state);
    }
    const MeshsetEntry entry{meshset, state, &kind};
    CORVANE_FUZZ_CHECK(meshset->GetMeshsetId() == kind.itemTypeCode, "%s", kind.name);
    // Without an interface or a handle the constructor has no elements to collect, and the account
    // FuzzState starts with, known and empty, already fits.
    if (pInterface && meshset->GetMeshsetHandel() != 0) {
        // An unchanged epoch means the constructor saw the mesh as it is now, so the database can
        // be asked what the lists must hold. After a change in between, the lists may mix old and
        // new answers.
        if (epoch == m_meshEpoch) {
            Snapshot(entry);
        } else {
            state->listsKnown = false;
        }
    }
    return entry;
}

// Most selectors (below 220) name an existing node from 1 up to the count. The others give 0, a
// handle one to three past the last node (11 to 13 with ten nodes), a value at the edge of the
// signed or unsigned range, or raw bits. With no nodes the first case still returns 1, which then
// names nothing.
unsigned int FuzzWorld::PickNodeHandle() {
    const std::uint8_t selector = m_in.U8();
    const unsigned int count = static_cast<unsigned int>(db.NodeCount());
    if (selector < 220) return 1 + m_in.Pick(count > 0 ? count : 1);
    if (selector < 235) return 0;
    if (selector < 250) return count + 1 + m_in.Pick(3);
    static const unsigned int kExtremes[] = {0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u, 0x7FFFFFFFu};
    if (selector < 253) return kExtremes[m_in.Pick(4)];
    return m_in.U32();
}

// Returns 0, and reads no byte, when there are no elements. The bound of 65535 fits Pick, which
// reads at most two bytes.
unsigned int FuzzWorld::PickElement() {
    if (db.ElementCount() == 0) return 0;
    return db.ElementAt(
        m_in.Pick(static_cast<unsigned>(std::min<std::size_t>(db.ElementCount(), 65535))));
}

unsigned int FuzzWorld::PickDbMeshset() {
    const std::vector<unsigned int>& handles = db.MeshsetHandles();
    if (handles.empty()) return 0;
    return handles[m_in.Pick(static_cast<unsigned>(handles.size()))];
}

// Returns null for an empty pool, since Pick needs a count of at least 1. Copy the entry before
// running anything that may add to the pool or take from it.
MeshsetEntry* FuzzWorld::PickEntry() {
    if (pool.empty()) return nullptr;
    return &pool[m_in.Pick(static_cast<unsigned>(pool.size()))];
}

// A collected shape gets its corners and up to two nodes more, so a triangle has three to five.
// The surplus nodes must not affect the result range, as CheckBinding reads the corners alone.
// Other types get one to six nodes.
std::vector<unsigned int> FuzzWorld::PickNodes(moab::EntityType type) {
    const int corners = corvane_test::CornerNodes(type);
    const unsigned count =
        corners > 0 ? static_cast<unsigned>(corners) + m_in.Pick(3) : 1 + m_in.Pick(6);
    std::vector<unsigned int> nodes;
    for (unsigned i = 0; i < count; ++i) nodes.push_back(PickNodeHandle());
    return nodes;
}

void FuzzWorld::AddElement() {
    const moab::EntityType type =
        kElementTypes[m_in.Pick(sizeof(kElementTypes) / sizeof(kElementTypes[0]))];
    const std::vector<unsigned int> nodes = PickNodes(type);
    const std::uint8_t gapSelector = m_in.U8();
    // Nine in ten elements follow the previous id directly; the others leave a gap of up to 999
    // ids or of any size the id bits can hold.
    const unsigned int gap = gapSelector < 230   ? 0
                             : gapSelector < 250 ? m_in.Pick(1000)
                                                 : m_in.U32() & corvane_test::kHandleIdMask;
    const unsigned int next = db.NextElementId(type);
    unsigned int id = next + gap;
    // A gap that leads past the id space, or a sum that wrapped around, falls back to the next
    // free id, so a large gap does not cost the element.
    if (id > corvane_test::kHandleIdMask || id < next) id = next;
    const unsigned int handle = db.CreateElement(type, id, nodes);
    if (handle == 0) return;  // the type's id space is used up
    // One element in eight is not offered to any meshset and exists in the database alone.
    const unsigned int meshset = m_in.Pick(8) != 0 ? PickDbMeshset() : 0;
    if (meshset != 0) db.AddToMeshset(meshset, handle);
    // A change to the elements or to a meshset's contents must raise the epoch. If it did not, a
    // rebuild running around this change would snapshot the new mesh and compare it with lists
    // collected from the old one.
    ++m_meshEpoch;
}

// Lists longer than the value walk's blocks: one shape, 1 to 5 thousand elements whose nodes
// follow a stride, with node handles of 0 and past the last node at a chosen period.
void FuzzWorld::AddManyElements() {
    const unsigned int meshset = PickDbMeshset();
    if (meshset == 0) return;
    const corvane_test::TestElementShape& shape = kTestElementShapes[m_in.Pick(kShapeCount)];
    // The inner min keeps the unsigned subtraction from wrapping once the count has passed the
    // limit; the room is then 0 and no element is made.
    const std::size_t room = kMaxElements - std::min(kMaxElements, db.ElementCount());
    const unsigned count =
        static_cast<unsigned>(std::min<std::size_t>(1000 + m_in.Pick(4096), room));
    // At least 1, because the node formula below takes a remainder by it.
    const unsigned int nodeCount = static_cast<unsigned int>(std::max(db.NodeCount(), 1));
    const unsigned int start = m_in.U16(), stride = 1 + m_in.Pick(13);
    const unsigned badPeriod = 1 + m_in.U16();
    std::vector<unsigned int> nodes(static_cast<std::size_t>(shape.corners));
    for (unsigned i = 0; i < count; ++i) {
        for (int c = 0; c < shape.corners; ++c) {
            const unsigned position = i * static_cast<unsigned>(shape.corners) + c;
            // With badPeriod 3 the positions 2, 5, 8 and so on are bad: even ones get the handle
            // past the last node, odd ones get 0. The others step through the nodes: with ten
            // nodes, start 4 and stride 3, positions 0, 1 and 2 give nodes 5, 8 and 1. The
            // arithmetic is unsigned, so a large start or position wraps without harm.
            nodes[static_cast<std::size_t>(c)] = position % badPeriod == badPeriod - 1
                                                     ? (position & 1 ? 0u : nodeCount + 1)
                                                     : 1 + (start + position * stride) % nodeCount;
        }
        const unsigned int handle =
            db.CreateElement(shape.type, db.NextElementId(shape.type), nodes);
        // The type's id space is used up; the elements made so far stay.
        if (handle == 0) break;
        db.AddToMeshset(meshset, handle);
    }
    ++m_meshEpoch;
}

void FuzzWorld::NewValues() {
    if (values.size() >= kMaxValueVectors) return;
    // Between 0 and three more entries than there are nodes, so a vector may be too short for some
    // nodes. The range walk must then skip their handles.
    const unsigned length = m_in.Pick(static_cast<unsigned>(db.NodeCount() + 4));
    // Meshsets keep raw pointers to these vectors. Holding each one on the heap keeps its address
    // fixed while the outer list grows.
    std::unique_ptr<std::vector<double>> v(new std::vector<double>());
    for (unsigned i = 0; i < length; ++i) {
        v->push_back(m_in.U8() < 160 ? static_cast<double>(static_cast<std::int8_t>(m_in.U8()))
                                     : m_in.Number());
    }
    values.push_back(std::move(v));
}

// One value per node, repeating a short palette (both zeros, the cap, non-finite values) at a
// period, so that equal-comparing values meet across the walk's block edges.
void FuzzWorld::NewPatternValues() {
    if (values.size() >= kMaxValueVectors) return;
    double palette[8];
    const unsigned paletteSize = 1 + m_in.Pick(8);
    for (unsigned i = 0; i < paletteSize; ++i) palette[i] = m_in.Number();
    const unsigned period = 1 + m_in.U16();
    // At least one entry per existing node, unlike NewValues, so each node handle finds a value.
    const std::size_t length = static_cast<std::size_t>(db.NodeCount()) + m_in.Pick(3);
    std::unique_ptr<std::vector<double>> v(new std::vector<double>(length));
    // With the palette {a, b} and a period of 3 the values run a a a b b b a a a, and so on.
    for (std::size_t i = 0; i < length; ++i) {
        (*v)[i] = palette[(i / period) % paletteSize];
    }
    values.push_back(std::move(v));
}

// One choice more than there are vectors: the last index stands for a null pointer, that is, a
// selection without values.
std::vector<double>* FuzzWorld::PickValues() {
    const unsigned index = m_in.Pick(static_cast<unsigned>(values.size() + 1));
    return index < values.size() ? values[index].get() : nullptr;
}

// Clears the flag on the whole pool, because a changed node or element may belong to more than one
// meshset.
void FuzzWorld::InvalidateBoxes() {
    for (MeshsetEntry& entry : pool) entry.state->boxFresh = false;
}

// The addresses are gathered first because a rebuild can set off a host action that adds or
// destroys meshsets, which would upset a loop over the pool. Find then skips those that are gone.
void FuzzWorld::RebuildAll() {
    std::vector<Basic*> objects;
    for (const MeshsetEntry& entry : pool) objects.push_back(entry.meshset);
    for (Basic* meshset : objects) {
        if (MeshsetEntry* entry = Find(meshset)) TrackedRebuild(*entry);
    }
}

// Writes down what the database would answer now: for each shape, one pointer per element in the
// database's order, null where the element answers so. This is right only if the mesh has not
// changed since the library asked.
void FuzzWorld::Snapshot(const MeshsetEntry& entry) {
    FuzzState& state = *entry.state;
    const unsigned int handle = entry.meshset->GetMeshsetHandel();
    for (int s = 0; s < kShapeCount; ++s) {
        std::vector<const unsigned int*>& expected = state.expectedLists[s];
        expected.clear();
        for (unsigned int h : db.ElementsOfType(handle, kTestElementShapes[s].type))
            expected.push_back(db.AnsweredNodes(h));
    }
    state.listsKnown = true;
}

// Runs the library's rebuild and then settles what the lists must hold. The entry is taken by
// value because a host action during the rebuild may change the pool.
void FuzzWorld::TrackedRebuild(MeshsetEntry entry) {
    FuzzState& state = *entry.state;
    BusyGuard busy(state);
    // The fresh number marks this rebuild as the latest operation on the lists. If it has changed
    // when the library returns, something nested has written its own account, and this one must
    // not overwrite it.
    const unsigned int ops = state.listOps = NextListOp();
    const unsigned int epoch = m_meshEpoch;
    const std::size_t hugeBefore = m_hugeAnswers.size();
    try {
        // The guard ends with the try block, so the stack is already popped when the handler or
        // the code below updates the account.
        RebuildingGuard rebuilding(m_rebuilding, &state);
        entry.kind->createConnectivity(entry.meshset);
    } catch (const FuzzHostException&) {
        // An interrupted rebuild leaves all six lists empty, as a clean does, unless a nested
        // rebuild, clean or assignment superseded it.
        if (state.listOps == ops) {
            for (std::vector<const unsigned int*>& expected : state.expectedLists) expected.clear();
            state.listsKnown = true;
        }
        // Answers noted during the failed rebuild are dropped, or an enclosing rebuild of the same
        // object would take them for its own. The exception goes on to the top of the step.
        m_hugeAnswers.resize(hugeBefore);
        throw;
    }
    std::vector<moab::EntityType> hugeTypes;
    for (std::size_t i = hugeBefore; i < m_hugeAnswers.size(); ++i) {
        if (m_hugeAnswers[i].first == &state) hugeTypes.push_back(m_hugeAnswers[i].second);
    }
    // Cut back before the early returns below, so that each way out leaves the vector as it was on
    // entry.
    m_hugeAnswers.resize(hugeBefore);
    // A nested rebuild or clean superseded this one: its account stands.
    if (state.listOps != ops) return;
    // Without an interface or a handle the lists are left as they were.
    if (!state.hasInterface || entry.meshset->GetMeshsetHandel() == 0) return;
    // The library may have asked for some shapes before the change and for others after it, so
    // neither state of the mesh describes the lists. They stay unchecked until the next rebuild or
    // clean.
    if (epoch != m_meshEpoch) {
        state.listsKnown = false;
        return;
    }
    Snapshot(entry);
    // A shape answered with more handles than memory holds gets an empty list.
    for (int s = 0; s < kShapeCount; ++s) {
        if (std::find(hugeTypes.begin(), hugeTypes.end(), kTestElementShapes[s].type) !=
            hugeTypes.end()) {
            state.expectedLists[s].clear();
        }
    }
}

void FuzzWorld::TrackedClean(MeshsetEntry entry) {
    FuzzState& state = *entry.state;
    BusyGuard busy(state);
    // Tells a rebuild of the same object that is still under way further out that its result has
    // been superseded.
    state.listOps = NextListOp();
    entry.kind->cleanConnectivity(entry.meshset);
    for (std::vector<const unsigned int*>& expected : state.expectedLists) expected.clear();
    state.listsKnown = true;
}

// The lists hold raw pointers into the elements' node storage, so each meshset that points at this
// element must be cleaned before the storage goes. Callers rebuild afterwards. An element without
// storage needs nothing.
void FuzzWorld::CleanBeforeFreeing(unsigned int element) {
    const unsigned int* storage = db.ElementNodesPtr(element);
    if (!storage) return;
    std::vector<Basic*> objects;
    for (const MeshsetEntry& entry : pool) {
        // A busy object counts as pointing at the storage without a search: while a rebuild runs,
        // its lists are held outside the meshset, and a search would find nothing.
        bool points = entry.state->busy > 0;
        for (const corvane_test::TestElementShape& shape : kTestElementShapes) {
            const ConnectivityList& list = *entry.meshset->GetConnectivityPtr(shape.type);
            points = points || std::find(list.begin(), list.end(), storage) != list.end();
        }
        if (points) objects.push_back(entry.meshset);
    }
    for (Basic* meshset : objects) {
        if (MeshsetEntry* entry = Find(meshset)) TrackedClean(*entry);
    }
}

std::set<const unsigned int*> FuzzWorld::LiveStorage() const {
    std::set<const unsigned int*> live;
    for (std::size_t i = 0; i < db.ElementCount(); ++i) {
        if (const unsigned int* nodes = db.ElementNodesPtr(db.ElementAt(i))) live.insert(nodes);
    }
    return live;
}

void FuzzWorld::BoxInterrupted(Basic* meshset, const Box& before, unsigned int actionsBefore) {
    MeshsetEntry* entry = Find(meshset);
    // Only the throwing action ran: the box is the old one or a complete new one.
    if (!entry || m_actionsRun != actionsBefore + 1) return;
    const Box after = BoxOf(meshset);
    if (std::memcmp(&after, &before, sizeof after) == 0) return;
    BeginChecks();
    // The exception took UpdateBBox's return value with it, so the expected one is passed in. That
    // test then passes trivially and the coordinates are what is really examined.
    CheckMeshsetBox(*entry, !VertexHandles(*entry).empty());
    EndChecks();
}

void FuzzWorld::SelectionInterrupted(Basic* meshset, const Selection& before,
                                     const Selection& asked, const Box& rangeBefore,
                                     bool foundBefore, unsigned int actionsBefore) {
    MeshsetEntry* entry = Find(meshset);
    // When the old and the asked selection are equal, the outcome does not show whether the call
    // took effect, so there is nothing to tell apart.
    if (!entry || m_actionsRun != actionsBefore + 1 || before == asked) return;
    const Selection now = SelectionOf(meshset);
    const char* name = entry->kind->name;
    CORVANE_FUZZ_CHECK(now == before || now == asked,
                       "%s: an interrupted selection left (%d, %d, %d) with values %p", name,
                       std::get<0>(now), std::get<1>(now), std::get<2>(now),
                       static_cast<const void*>(std::get<3>(now)));
    BeginChecks();
    // The old selection must come with its old range, bit for bit, and its old flag. The new
    // selection must come with a complete new range, which the plain walk in CheckBinding
    // confirms. A mixture of the two fails.
    if (now == before) {
        double lo = 0, hi = 0;
        entry->kind->storedRange(meshset, lo, hi);
        CORVANE_FUZZ_CHECK(SameBits(lo, rangeBefore.v[0]) && SameBits(hi, rangeBefore.v[1]) &&
                               meshset->HasResultRange() == foundBefore,
                           "%s: an interrupted selection kept the old one with the range [%g, %g] "
                           "found %d, not [%g, %g] found %d",
                           name, lo, hi, meshset->HasResultRange(), rangeBefore.v[0],
                           rangeBefore.v[1], foundBefore);
    } else {
        CheckBinding(*entry);
    }
    EndChecks();
}

void FuzzWorld::Rebuild(Basic* meshset) {
    // A meshset outside the pool, such as one still under construction, is left alone.
    if (MeshsetEntry* entry = Find(meshset)) TrackedRebuild(*entry);
}

void FuzzWorld::Hook(HostHook hook) { Trigger(kHostCallCount + static_cast<int>(hook)); }

void FuzzWorld::Trigger(int point) {
    // A depth above 0 means an action is running, and calls it makes into the library do not start
    // another. The cap on actions bounds what an input that keeps firing can cost.
    if (point != m_armedPoint || m_depth > 0 || m_actionsRun >= kMaxActions) return;
    // A countdown of 3 lets three matching calls pass and fires on the fourth.
    if (m_countdown > 0) {
        --m_countdown;
        return;
    }
    // Disarmed before the action runs, since the action may throw. With m_rearm set the countdown
    // stays at 0, so each further matching call fires until the cap is reached or another point is
    // armed.
    if (!m_rearm) m_armedPoint = -1;
    HostAction();
}

// What a hostile host does from inside a call of the library: it changes the mesh and rebuilds
// as the contract asks, cleans or rebuilds lists, asks boxes and attributes, destroys meshsets
// no running operation holds, creates new ones, runs scene-wide operations (within which
// further host actions may run), turns its colour store hostile, copy-assigns into a meshset
// or the scene, throws, or answers its next element query with more handles than memory holds.
void FuzzWorld::HostAction() {
    // Counted before anything else, so that callers who compare the counter notice the action even
    // when it ends in a throw.
    ++m_actionsRun;
    DepthGuard depth(m_depth, 1);
    switch (m_in.Pick(14)) {
        case 0: {  // loads more of the mesh
            const unsigned int meshset = PickDbMeshset();
            const unsigned count = 1 + m_in.Pick(64);
            for (unsigned i = 0; meshset != 0 && i < count; ++i) {
                const moab::EntityType type = kTestElementShapes[m_in.Pick(kShapeCount)].type;
                const unsigned int h =
                    db.CreateElement(type, db.NextElementId(type), PickNodes(type));
                if (h != 0) db.AddToMeshset(meshset, h);
            }
            // The epoch rises before the rebuilds: they start from the new value and can take
            // snapshots, while an outer rebuild that began earlier sees the difference.
            ++m_meshEpoch;
            RebuildAll();
            break;
        }
        case 1: {  // unloads part of it, freeing the storage unless a meshset is being built
            const unsigned int element = PickElement();
            // An object under construction is not in the pool, so CleanBeforeFreeing could not
            // clear its lists and they would keep pointers to freed storage. In that case the
            // element just leaves a meshset and its storage stays.
            if (m_in.Bool() && m_constructing == 0) {
                CleanBeforeFreeing(element);
                db.DeleteElement(element);
            } else {
                db.RemoveElement(PickDbMeshset(), element);
            }
            ++m_meshEpoch;
            RebuildAll();
            break;
        }
        case 2:
            if (MeshsetEntry* entry = PickEntry()) TrackedClean(*entry);
            break;
        case 3:
            if (MeshsetEntry* entry = PickEntry()) TrackedRebuild(*entry);
            break;
        case 4:
            if (MeshsetEntry* entry = PickEntry()) {
                const MeshsetEntry e = *entry;
                BusyGuard busy(*e.state);
                e.meshset->UpdateBBox();
            }
            break;
        case 5:
            if (MeshsetEntry* entry = PickEntry()) {
                const MeshsetEntry e = *entry;
                BusyGuard busy(*e.state);
                switch (m_in.Pick(3)) {
                    case 0:
                        e.meshset->SetAttribute();
                        break;
                    case 1:
                        e.meshset->UpdateDefaultAttribute();
                        break;
                    default: {
                        int analysis = 0, result = 0;
                        m_in.Selection(analysis, result);
                        std::vector<double>* v = PickValues();
                        // Noted before the call, because a host exception may end the call after
                        // the selection was stored, and CheckAll must still recognise it.
                        e.state->selectionsAsked.insert(Selection(analysis, result, 0, v));
                        e.meshset->SetCurrentAnalysisResult(1, analysis, result, 0, v);
                        break;
                    }
                }
            }
            break;
        case 6: {  // destroys a meshset no running operation holds
            std::vector<std::size_t> idle;
            for (std::size_t i = 0; i < pool.size(); ++i) {
                // An object handed out to the scene is in use during the current step even when no
                // operation on it is running.
                if (pool[i].state->busy == 0 && !pool[i].state->handedOut) idle.push_back(i);
            }
            if (!idle.empty()) Destroy(idle[m_in.Pick(static_cast<unsigned>(idle.size()))]);
            break;
        }
        case 7:
            if (pool.size() < kMaxMeshsets) {
                const std::vector<MeshsetKind>& kinds = MeshsetKinds();
                const MeshsetKind& kind = kinds[m_in.Pick(static_cast<unsigned>(kinds.size()))];
                pool.push_back(Create(kind, &db, static_cast<int>(m_in.Pick(4))));
                if (scene) scene->Created(pool.back());
            }
            break;
        case 8:
            if (scene) {
                // Host actions may fire inside it again, so scene-wide operations nest.
                DepthGuard nested(m_depth, -1);
                // With the depth lowered, Trigger can fire during the scene's work; kMaxActions is
                // what ends the nesting.
                scene->SceneAction();
            }
            break;
        case 10:  // copy-assigns into any meshset, the one being served included
            if (MeshsetEntry* target = PickEntry()) {
                std::vector<Basic*> sources;
                for (const MeshsetEntry& entry : pool) {
                    // Assignment needs one concrete class on both sides. The target itself is
                    // among the sources, so the list is not empty and self-assignment is covered.
                    if (entry.kind == target->kind) sources.push_back(entry.meshset);
                }
                const MeshsetEntry t = *target;
                t.kind->assign(t.meshset,
                               sources[m_in.Pick(static_cast<unsigned>(sources.size()))]);
            }
            break;
        case 11:
            if (scene) scene->AssignScene();
            break;
        case 12:
            // The throw below skips the call at the end of the function, so the boxes are
            // invalidated here.
            InvalidateBoxes();
            ++m_throwsRun;
            throw FuzzHostException{m_actionsRun};
        case 13:
            if (g_playHugeRanges) db.hugeAnswer = m_in.Bool() ? 0xFFFFFFFFu : 1u << 29;
            break;
        default:
            // Reached by choice 9. The answers set here outlast the action and govern later calls
            // until something sets them again.
            db.colorStoreAnswer = static_cast<corvane_test::ColorStoreAnswer>(m_in.Pick(4));
            db.materialUnwritten = m_in.Pick(4) == 0;
            break;
    }
    InvalidateBoxes();
}

// One change by the host between two library calls. Steps that free or replace storage clean the
// lists first and rebuild at the end; the others leave the lists to lag behind the mesh, as the
// account in expectedLists does too.
void FuzzWorld::MeshOp() {
    switch (m_in.Pick(20)) {
        case 0: {
            const double x = Coordinate(m_in), y = Coordinate(m_in), z = Coordinate(m_in);
            db.AddNode(x, y, z);
            break;
        }
        case 1: {
            if (db.NodeCount() == 0) break;
            const unsigned int node = 1 + m_in.Pick(static_cast<unsigned>(db.NodeCount()));
            double xyz[3];
            std::memcpy(xyz, db.NodeCoordinates(node), sizeof xyz);
            xyz[m_in.Pick(3)] = Coordinate(m_in);
            db.MoveNode(node, xyz[0], xyz[1], xyz[2]);
            break;
        }
        case 2:
            AddElement();
            break;
        // No storage is freed here, so no rebuild is needed: the lists still match the account of
        // the last one.
        case 3: {
            const unsigned int element = PickElement();
            const unsigned int meshset = PickDbMeshset();
            if (element != 0 && meshset != 0) db.AddToMeshset(meshset, element);
            ++m_meshEpoch;
            break;
        }
        case 4:
            db.RemoveElement(PickDbMeshset(), PickElement());
            ++m_meshEpoch;
            break;
        case 5: {
            const unsigned int element = PickElement();
            // The order is fixed: clear the pointers, free the storage, raise the epoch, rebuild.
            CleanBeforeFreeing(element);
            db.DeleteElement(element);
            ++m_meshEpoch;
            RebuildAll();
            break;
        }
        case 6: {
            const unsigned int element = PickElement();
            if (element == 0) break;
            // Replacing the nodes is treated like freeing them, because the storage the lists
            // point into may go with the old nodes.
            CleanBeforeFreeing(element);
            db.ReplaceElementNodes(element, PickNodes(corvane_test::TypeOfHandle(element)));
            db.SetElementAnswer(element, static_cast<corvane_test::ElementAnswer>(m_in.Pick(3)));
            ++m_meshEpoch;
            RebuildAll();
            break;
        }
        case 7: {
            const unsigned int element = PickElement();
            if (element != 0)
                db.SetElementAnswer(element,
                                    static_cast<corvane_test::ElementAnswer>(m_in.Pick(3)));
            ++m_meshEpoch;
            break;
        }
        case 8: {
            const unsigned int meshset = PickDbMeshset();
            if (meshset != 0) db.AddFreeNode(meshset, PickNodeHandle());
            break;
        }
        case 9: {
            const unsigned int meshset = PickDbMeshset();
            if (meshset == 0) break;
            const int c = static_cast<int>(m_in.Pick(Basic::kColorCount));
            if (m_in.Bool()) {
                db.StoreColor(meshset, c, m_in.U32());
            } else {
                db.ForgetColor(meshset, c);
            }
            break;
        }
        case 10: {
            const unsigned int meshset = PickDbMeshset();
            if (meshset != 0) db.SetMaterial(meshset, m_in.Text(12));
            break;
        }
        case 11:
            NewValues();
            break;
        case 12: {
            std::vector<double>* v = PickValues();
            // The vector may be bound to a meshset, whose stored range then lags behind. The plain
            // walk would no longer match it, so CheckBinding belongs right after a selection,
            // while CheckMeshset tests just the order of the range.
            if (v && !v->empty()) (*v)[m_in.Pick(static_cast<unsigned>(v->size()))] = m_in.Number();
            break;
        }
        case 13:
            switch (m_in.Pick(3)) {
                case 0:
                    db.settings.solverKind = PickSolver();
                    break;
                case 1:
                    db.settings.resultThreshold = m_in.Number();
                    break;
                default:
                    db.settingsAvailable = !db.settingsAvailable;
                    break;
            }
            break;
        case 14: {
            const std::vector<MeshsetKind>& kinds = MeshsetKinds();
            // Either the key of a known class, which objects created later can find, or an
            // arbitrary code. A key that is already stored may be added a second time.
            const int code =
                m_in.Bool() ? kinds[m_in.Pick(static_cast<unsigned>(kinds.size()))].itemTypeCode
                            : m_in.Code();
            const int child = static_cast<int>(m_in.Pick(4));
            db.AddMeshset(code, child);
            m_childOfMeshset.push_back(child);
            break;
        }
        case 15:
            db.unknownKeyAnswer = static_cast<corvane_test::UnknownKeyAnswer>(m_in.Pick(3));
            break;
        case 16: {  // many nodes, then many elements over them, within a bound per input
            // Past 20000 nodes this step adds no more, but it still reads the coordinate and adds
            // elements over the nodes there are.
            const unsigned count = db.NodeCount() > 20000 ? 0 : m_in.Pick(4096);
            const double step = Coordinate(m_in);
            // With a step of 0.25, node 100 lies at (25, -0.75, 50), as 100 % 97 is 3. An infinite
            // step makes x of the first node NaN, because it is multiplied by 0.
            for (unsigned i = 0; i < count; ++i) db.AddNode(step * i, -step * (i % 97), 0.5 * i);
            AddManyElements();
            break;
        }
        case 17:
            NewPatternValues();
            break;
        case 18:  // arms a host action at a host call or hook
            // Arming again replaces what was armed before. Most countdowns are below 8 so that the
            // action fires early; some go up to 65535 and reach deep into long runs.
            m_armedPoint = static_cast<int>(m_in.Pick(kTriggerPoints));
            m_countdown = m_in.U8() < 200 ? m_in.Pick(8) : m_in.U16();
            m_rearm = m_in.Pick(4) == 0;
            break;
        default:
            db.colorStoreAnswer = static_cast<corvane_test::ColorStoreAnswer>(m_in.Pick(4));
            db.materialUnwritten = m_in.Pick(3) == 0;
            break;
    }
    InvalidateBoxes();
}

// Returns the pool index of a meshset made here, or -1 when none was made: the pool is full or
// empty, the classes differ, or the step assigns or destroys.
int FuzzWorld::LifecycleOp() {
    const std::vector<MeshsetKind>& kinds = MeshsetKinds();
    const unsigned op = m_in.Pick(6);
    if (op <= 3 && pool.size() >= kMaxMeshsets) return -1;
    switch (op) {
        case 0:
        case 1: {
            const MeshsetKind& kind = kinds[m_in.Pick(static_cast<unsigned>(kinds.size()))];
            Nexil::CCorvaneInterface* pInterface = m_in.Pick(8) != 0 ? &db : nullptr;
            // Build stores child ids 0 to 2, so an id of 3 meets the database's answer for unknown
            // keys unless MeshOp has added such a meshset.
            pool.push_back(Create(kind, pInterface, static_cast<int>(m_in.Pick(4))));
            // Read after the push, because host actions during the construction may have changed
            // the size of the pool.
            return static_cast<int>(pool.size() - 1);
        }
        case 2: {
            const MeshsetKind& kind = kinds[m_in.Pick(static_cast<unsigned>(kinds.size()))];
            FuzzState* state = nullptr;
            Basic* meshset = kind.createDefault(&state);
            pool.push_back(MeshsetEntry{meshset, state, &kind});
            CORVANE_FUZZ_CHECK(meshset->GetMeshsetId() == -1 && meshset->GetMeshsetHandel() == 0,
                               "default-constructed %s", kind.name);
            return static_cast<int>(pool.size() - 1);
        }
        case 3: {
            if (pool.empty()) return -1;
            // A copy, not a reference: the push below may move the pool's entries, and the source
            // is still needed for the comparisons.
            const MeshsetEntry source = pool[m_in.Pick(static_cast<unsigned>(pool.size()))];
            FuzzState* state = nullptr;
            Basic* meshset = source.kind->copy(source.meshset, &state);
            pool.push_back(MeshsetEntry{meshset, state, source.kind});
            for (const corvane_test::TestElementShape& shape : kTestElementShapes) {
                // The two meshsets must own separate list objects whose pointers are equal. With
                // one shared list, a clean of either would empty both.
                const ConnectivityList* a = source.meshset->GetConnectivityPtr(shape.type);
                const ConnectivityList* b = meshset->GetConnectivityPtr(shape.type);
                CORVANE_FUZZ_CHECK(a != b && *a == *b, "a copy's lists differ from its source's");
            }
            CORVANE_FUZZ_CHECK(meshset->GetResultValuePtr() == source.meshset->GetResultValuePtr(),
                               "a copy does not share the result values");
            return static_cast<int>(pool.size() - 1);
        }
        case 4: {
            if (pool.empty()) return -1;
            MeshsetEntry& target = pool[m_in.Pick(static_cast<unsigned>(pool.size()))];
            MeshsetEntry& source = pool[m_in.Pick(static_cast<unsigned>(pool.size()))];
            if (target.kind != source.kind) return -1;
            // Target and source may be the same entry, which makes this a self-assignment.
            target.kind->assign(target.meshset, source.meshset);
            return -1;
        }
        default:
            if (pool.empty()) return -1;
            Destroy(m_in.Pick(static_cast<unsigned>(pool.size())));
            return -1;
    }
}

// Runs one operation on the meshset and checks its direct effect at once, where no host action
// interfered. What must hold in any case is left to CheckAll.
void FuzzWorld::MeshsetOp(MeshsetEntry entry) {
    Basic* m = entry.meshset;
    FuzzState& state = *entry.state;
    BusyGuard busy(state);
    const unsigned int actions = m_actionsRun;
    // Immediate checks hold only when no host action changed the world meanwhile.
    const auto quiet = [this, actions] { return m_actionsRun == actions; };
    const unsigned int handle = m->GetMeshsetHandel();
    // Colours reach the database's store only for an object with both an interface and a handle.
    const bool hostKnowsIt = state.hasInterface && handle != 0;
    switch (m_in.Pick(20)) {
        case 0: {
            m->SetAttribute();
            if (!quiet()) break;
            // The starting values of -1 are ones the check rejects, so a getter that writes
            // nothing is noticed.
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
            const int scope = m_in.Code();
            int analysis = 0, result = 0;
            m_in.Selection(analysis, result);
            const int qualifier = m_in.Code();
            std::vector<double>* v = PickValues();
            state.selectionsAsked.insert(Selection(analysis, result, qualifier, v));
            const bool valid = m->SetCurrentAnalysisResult(scope, analysis, result, qualifier, v);
            if (!quiet()) break;
            // The return value must agree with the support table as it stands after the call, not
            // with whether a range was found.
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
            m->SetRepresentation(static_cast<eRepresentation>(m_in.Code()), m_in.Bool());
            break;
        case 3:
            m->SetResultModelOutline(static_cast<eModelOutline>(m_in.Code()));
            break;
        case 4:
            m->SetDrawItAlpha(Alpha(m_in));
            break;
        case 5:
            m->SetMeshsetAlpha(Alpha(m_in));
            break;
        case 6: {
            // Runs from -1 to 7, so that indices just outside the colours are passed in as well.
            // For those there is nothing to read back.
            const int index = static_cast<int>(m_in.Pick(9)) - 1;
            const unsigned char rgb[3] = {m_in.U8(), m_in.U8(), m_in.U8()};
            m->SetColorByIndex(index, rgb[0], rgb[1], rgb[2]);
            if (index < 0 || index >= Basic::kColorCount || !quiet()) break;
            unsigned char after[3] = {0, 0, 0};
            m->GetColorByIndex(index, after[0], after[1], after[2]);
            CORVANE_FUZZ_CHECK(std::memcmp(rgb, after, 3) == 0, "colour %d not stored", index);
            if (hostKnowsIt &&
                db.colorStoreAnswer != corvane_test::ColorStoreAnswer::IgnoreWrites) {
                unsigned char alpha = 0;
                m->GetMeshsetAlpha(alpha);
                // The host's record must hold the new colour together with the meshset's own alpha
                // in the top byte. A store that ignores writes is excluded above.
                CORVANE_FUZZ_CHECK(db.HasStoredColor(handle, index) &&
                                       db.StoredColor(handle, index) == Pack(rgb, alpha),
                                   "colour %d not written to the host", index);
            }
            break;
        }
        case 7: {
            m->UpdateDefaultAttribute();
            if (quiet()) CheckReconciled(entry);
            break;
        }
        case 8:
            TrackedRebuild(entry);
            break;
        case 9:
            TrackedClean(entry);
            break;
        case 10: {
            const bool found = m->UpdateBBox();
            if (quiet()) CheckMeshsetBox(entry, found);
            break;
        }
        case 11:
            m->SetSolverType(static_cast<eDrawItSolverType>(PickSolver()));
            break;
        case 12: {
            const bool before = m->GetVisibility();
            const bool visible = m_in.Bool();
            // The setter reports whether it changed anything: showing a meshset that is already
            // visible must return false.
            CORVANE_FUZZ_CHECK(
                m->SetVisibility(visible) == (visible != before) && m->GetVisibility() == visible,
                "SetVisibility");
            break;
        }
        case 13: {
            const std::string text = m_in.Text(10);
            m->SetMaterialInfo(text);
            // Starts non-empty, because a text that begins with NUL must come back as an empty
            // string and an unwritten one would otherwise look the same.
            std::string out = "x";
            m->GetMaterialInfo(out);
            CORVANE_FUZZ_CHECK(out == UpToNul(text), "material text not cut at the NUL");
            break;
        }
        case 14: {
            const int index = m_in.Code();
            bool table[9];
            entry.kind->supportTable(m, table);
            // An index outside 0 to 8 must be answered with false; the range test also keeps it
            // from reading past the table.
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
            // When nothing is found both ends must be reset to 0, not left at an older range or at
            // the walk's starting values.
            CORVANE_FUZZ_CHECK(found ? lo <= hi : (lo == 0.0 && hi == 0.0),
                               "UpdateResultRange gave [%g, %g] found %d", lo, hi, found);
            CORVANE_FUZZ_CHECK(m->HasResultRange() == had, "UpdateResultRange set the found flag");
            break;
        }
        case 16: {
            const int type = m_in.Code();
            bool collected = false;
            for (const corvane_test::TestElementShape& shape : kTestElementShapes)
                collected = collected || shape.type == type;
            // A list exists for exactly the collected shapes; any other code, negative ones
            // included, must give null.
            CORVANE_FUZZ_CHECK((m->GetConnectivityPtr(type) != nullptr) == collected,
                               "GetConnectivityPtr(%d)", type);
            break;
        }
        case 17: {
            m->SetDrawFeatureEdge(m_in.Bool());
            m->SetDrawAxis(m_in.Bool());
            m->SetDrawBBox(m_in.Bool());
            m->SetShowTips(m_in.Bool());
            break;
        }
        case 18:
            // Nothing is called here: the choices alter how the host's hooks and its
            // GetResultRange behave in later calls. In two cases out of three the range answer
            // goes back to the library's own.
            state.hookAction = static_cast<int>(m_in.Pick(4));
            state.rangeOverride = m_in.Pick(3) == 0
                                      ? static_cast<RangeOverride>(
                                            m_in.Pick(static_cast<unsigned>(RangeOverride::Count)))
                                      : RangeOverride::Library;
            break;
        default:
            entry.kind->runPipeline(m, m_in.Bool());
            break;
    }
}

// Checks that meshset and host agree after SetAttribute or UpdateDefaultAttribute. An object
// without an interface or a handle has no host record to compare with.
void FuzzWorld::CheckReconciled(const MeshsetEntry& entry) {
    Basic* m = entry.meshset;
    const unsigned int handle = m->GetMeshsetHandel();
    if (!entry.state->hasInterface || handle == 0) return;
    using corvane_test::ColorStoreAnswer;
    unsigned char alpha = 0;
    m->GetMeshsetAlpha(alpha);
    for (int c = 0; c < Basic::kColorCount; ++c) {
        unsigned char rgb[3];
        m->GetColorByIndex(c, rgb[0], rgb[1], rgb[2]);
        switch (db.colorStoreAnswer) {
            // The store claims success but leaves the library's variable alone, so colour and
            // alpha must both be the zero that variable began with.
            case ColorStoreAnswer::TrueWithoutWriting:
                CORVANE_FUZZ_CHECK(Pack(rgb, alpha) == 0,
                                   "%s: colour %d of a store that writes "
                                   "nothing is not the zero it starts from",
                                   entry.kind->name, c);
                break;
            case ColorStoreAnswer::IgnoreWrites:
                // This store drops what the library writes, so a colour the host does not hold
                // cannot be expected there, and the meshset's own value has nothing to match.
                if (!db.HasStoredColor(handle, c)) break;
                [[fallthrough]];  // a stored colour is taken
            default:
                // The host must hold the colour by now, either from before or because the library
                // wrote its own. Alpha is masked out, as it is kept once per meshset and not per
                // colour.
                CORVANE_FUZZ_CHECK(db.HasStoredColor(handle, c) &&
                                       (db.StoredColor(handle, c) & 0xFFFFFFu) == Pack(rgb, 0),
                                   "%s: colour %d differs from the host's after reconciling",
                                   entry.kind->name, c);
                break;
        }
    }
    if (db.materialUnwritten) return;
    std::string text;
    m->GetMaterialInfo(text);
    CORVANE_FUZZ_CHECK(text == UpToNul(db.Material(handle)), "%s: material text not taken",
                       entry.kind->name);
}

void FuzzWorld::CheckAll() {
    BeginChecks();
    const std::set<const unsigned int*> live = LiveStorage();
    for (const MeshsetEntry& entry : pool) {
        CheckMeshset(entry);
        // Every entry of every list is null or points into storage the host keeps.
        for (const corvane_test::TestElementShape& shape : kTestElementShapes) {
            for (const unsigned int* nodes : *entry.meshset->GetConnectivityPtr(shape.type)) {
                // The pointer is looked up by its address and not followed, so one into freed
                // storage is reported here without being read.
                CORVANE_FUZZ_CHECK(!nodes || live.count(nodes) != 0,
                                   "%s: a list of type %d points into freed storage",
                                   entry.kind->name, shape.type);
            }
        }
        // The selection and its values are ones asked together, or one the library resets to.
        const Selection now = SelectionOf(entry.meshset);
        // The four parts are compared as one tuple, so the codes of one request with the values of
        // another fail even if each part was asked for at some time.
        CORVANE_FUZZ_CHECK(
            entry.state->selectionsAsked.count(now) != 0 || sceneSelections.count(now) != 0,
            "%s holds the selection (%d, %d, %d) with values %p, never asked", entry.kind->name,
            std::get<0>(now), std::get<1>(now), std::get<2>(now),
            static_cast<const void*>(std::get<3>(now)));
    }
    EndChecks();
}

void FuzzWorld::CheckMeshset(const MeshsetEntry& entry) {
    Basic* m = entry.meshset;
    const FuzzState& state = *entry.state;
    const char* name = entry.kind->name;

    // The inputs of the choice are the ones set; the pair changed only at a choice, and equal
    // inputs always chose the same pair.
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
    Basic::PipelineFn im = nullptr, gpu = nullptr;
    entry.kind->pipelinePair(m, im, gpu);
    CORVANE_FUZZ_CHECK(im == state.chosenIM && gpu == state.chosenGPU,
                       "%s: the pipeline pair changed without a choice", name);
    if (state.pipelineChosen) {
        const std::tuple<int, int, int> key(state.representationAtChoice, state.alphaAtChoice,
                                            state.outlineAtChoice);
        // insert keeps an existing entry, so the first pair seen for these inputs is the reference
        // for later ones. The map is shared by the whole pool, so the choice may not depend on the
        // class of the meshset.
        const auto chosen = m_choices.insert(std::make_pair(key, std::make_pair(im, gpu))).first;
        CORVANE_FUZZ_CHECK(chosen->second.first == im && chosen->second.second == gpu,
                           "%s: representation %d alpha %d outline %d chose another pair before",
                           name, state.representationAtChoice, state.alphaAtChoice,
                           state.outlineAtChoice);
    }
    // Each path draws with its own primitives only, each at most once; both draw or neither.
    int drawn[2] = {0, 0};
    for (int path = 0; path < 2; ++path) {
        // This refills the trace in the same state that is read here through a const reference.
        entry.kind->runPipeline(m, path != 0);
        // Record counts past the eight slots it stores, so this limit also keeps the loop below
        // inside the array.
        CORVANE_FUZZ_CHECK(state.traceLength <= 3, "%s: a pipeline called %d primitives", name,
                           state.traceLength);
        for (int i = 0; i < state.traceLength; ++i) {
            CORVANE_FUZZ_CHECK(IsGpuPrimitive(state.trace[i]) == (path != 0),
                               "%s: the %s pipeline called primitive %d of the other path", name,
                               path ? "GPU" : "IM", state.trace[i]);
            for (int j = 0; j < i; ++j) {
                CORVANE_FUZZ_CHECK(state.trace[i] != state.trace[j],
                                   "%s: primitive %d called twice", name, state.trace[i]);
            }
        }
        drawn[path] = state.traceLength;
    }
    CORVANE_FUZZ_CHECK((drawn[0] == 0) == (drawn[1] == 0),
                       "%s: one path draws and the other does not", name);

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
        // The representation and solver of the last computation are used, not the current ones,
        // because a table answers for the inputs it was computed from.
        const int r = state.representationAtSupport;
        // A solver code other than the shell one falls under the solid rules, including the odd
        // codes PickSolver can give.
        const bool shell = state.solverAtSupport == DrawItSolverShell;
        const bool empty = shell ? entry.kind->emptyShellRules : entry.kind->emptySolidRules;
        CORVANE_FUZZ_CHECK(t[FunctionResultDisplay] == (t[FunctionResultValid] && r >= 6 && r <= 8),
                           "%s: entry 6 under representation %d", name, r);
        // For a class whose rules are not empty, representation 5 sets entry 7 and clears entry 6,
        // while 8 sets entry 7 and lets entry 6 follow the validity of the result.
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
    const bool valid = entry.kind->libraryResultRange(m, lo, hi);
    CORVANE_FUZZ_CHECK(valid == t[FunctionResultValid], "%s: GetResultRange validity", name);
    // Validity says that the selection suits the meshset; the flag says that a range was found for
    // it. The order is tested when both hold, and a NaN at either end fails the test.
    if (valid && m->HasResultRange()) {
        CORVANE_FUZZ_CHECK(lo <= hi, "%s: valid range [%g, %g] is inverted", name, lo, hi);
    }

    // The lists hold what the last completed rebuild saw, or nothing after a clean.
    if (state.listsKnown) {
        for (int s = 0; s < kShapeCount; ++s) {
            const ConnectivityList& list = *m->GetConnectivityPtr(kTestElementShapes[s].type);
            // The pointers themselves are compared, in order, so a missing, repeated or misplaced
            // element fails as well.
            CORVANE_FUZZ_CHECK(list == state.expectedLists[s],
                               "%s: %zu elements of type %d, the last rebuild saw %zu", name,
                               list.size(), kTestElementShapes[s].type,
                               state.expectedLists[s].size());
        }
    }

    std::string text;
    m->GetMaterialInfo(text);
    CORVANE_FUZZ_CHECK(text.find('\0') == std::string::npos, "%s: material text holds NUL", name);
}

// A plain walk in list order with strict comparisons: the first of equal-comparing values met
// stays, so the sign of a zero is compared too.
void FuzzWorld::CheckBinding(const MeshsetEntry& entry) {
    Basic* m = entry.meshset;
    double lo = 0, hi = 0;
    // Asks the library's own function, since the host's override may be set to answer NaN, an
    // inverted range or nothing.
    const bool valid = entry.kind->libraryResultRange(m, lo, hi);
    const std::vector<double>* v = m->GetResultValuePtr();
    bool found = false;
    double expectedLo = 0, expectedHi = 0;
    // An unsuitable selection, a missing interface or missing values leave the expectation at not
    // found with both ends 0.
    if (valid && entry.state->hasInterface && v) {
        double a = 1e20, b = -1e20;
        for (const corvane_test::TestElementShape& shape : kTestElementShapes) {
            for (const unsigned int* nodes : *m->GetConnectivityPtr(shape.type)) {
                if (!nodes) continue;
                for (int c = 0; c < shape.corners; ++c) {
                    const unsigned int h = nodes[c];
                    // Handles count from 1 and values from 0: with five values, handle 5 reads the
                    // last one and handle 6 is skipped.
                    if (h == 0 || h > v->size()) continue;
                    const double value = (*v)[h - 1];
                    // Written as a negation so that NaN, for which the comparison is false, is
                    // skipped along with values at or above the cap.
                    if (!(value < kResultValueCap)) continue;
                    if (value < a) a = value;
                    if (value > b) b = value;
                }
            }
        }
        // If no value counted, the starting values fail both tests. Negative infinity alone lowers
        // a but does not raise b from -1e20, so nothing is found; with a 5 beside it the range is
        // [-infinity, 5].
        found = a <= kUsableRangeLimit && b >= -kUsableRangeLimit;
        if (found) {
            expectedLo = a;
            expectedHi = b;
        }
    }
    CORVANE_FUZZ_CHECK(
        m->HasResultRange() == found && SameBits(lo, expectedLo) && SameBits(hi, expectedHi),
        "%s: bound range [%g, %g] found %d, the plain walk gives [%g, %g] found %d",
        entry.kind->name, lo, hi, m->HasResultRange(), expectedLo, expectedHi, found);
}

std::vector<unsigned int> FuzzWorld::VertexHandles(const MeshsetEntry& entry) const {
    // Without an interface the library has nobody to ask for vertices, so none are expected.
    if (!entry.state->hasInterface) return std::vector<unsigned int>();
    return db.VertexHandles(entry.meshset->GetMeshsetHandel());
}

// Needs the box to be freshly computed, as it is compared with the node positions of this moment.
void FuzzWorld::CheckMeshsetBox(const MeshsetEntry& entry, bool found) {
    const char* name = entry.kind->name;
    if (!entry.state->hasInterface) {
        CORVANE_FUZZ_CHECK(!found, "%s: a box found without interface", name);
        return;
    }
    const std::vector<unsigned int> vertices = VertexHandles(entry);
    // Success depends on there being vertex handles, not on their naming real nodes. Handles that
    // name none still give true, with the no-node bounds on each axis.
    CORVANE_FUZZ_CHECK(found == !vertices.empty(), "%s: UpdateBBox returned %d for %zu vertices",
                       name, found, vertices.size());
    double box[6];
    entry.meshset->GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    for (int axis = 0; axis < 3; ++axis) {
        const double lo = box[2 * axis], hi = box[2 * axis + 1];
        bool loAttained = lo == kNoNodeBoxMin, hiAttained = hi == kNoNodeBoxMax;
        for (unsigned int h : vertices) {
            const double* xyz = db.NodeCoordinates(h);
            if (!xyz) continue;
            const double c = xyz[axis];
            // Only finite coordinates must lie inside, as no range contains NaN. An infinite one
            // may still be a bound, which the equality tests below accept.
            if (std::isfinite(c)) {
                CORVANE_FUZZ_CHECK(lo <= c && c <= hi,
                                   "%s: node %u at %g outside [%g, %g] on axis %d", name, h, c, lo,
                                   hi, axis);
            }
            loAttained = loAttained || c == lo;
            hiAttained = hiAttained || c == hi;
        }
        // Together with the test above this demands the tightest box: for finite coordinates 1 and
        // 4, [1, 4] passes, while [0, 4] contains both but fails because no node lies at 0.
        CORVANE_FUZZ_CHECK(loAttained && hiAttained, "%s: box [%g, %g] on axis %d is no node's",
                           name, lo, hi, axis);
    }
}

}  // namespace corvane_fuzz
