// The 26 item-type classes: identity, constructors, the air trap's tips and the defaults that
// SetAttribute writes and reconciles with the host's colour store.
#include "ExpectedItems.h"
#include "TestMeshDatabase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// Compares the characters, since equal string literals need not share an address. The tests expect
// this one class to differ in its tips flag.
bool IsAirTrap(const ExpectedItem& e) { return std::strcmp(e.className, "CCorvaneAirTrap") == 0; }

// The seven colours SetAttribute writes, by colour index.
void ExpectedColors(const ExpectedItem& e, Rgb (&colors)[7]) {
    // Four of the seven colours are the same for every class; only indices 0, 2 and 3 come from
    // the expected row.
    const Rgb node = {138, 0, 0};
    const Rgb boundaryEdge = {255, 255, 0};
    const Rgb normalVector = {255, 100, 30};
    const Rgb bbox = {255, 0, 0};
    const Rgb all[7] = {e.modelColor, node,         e.edgeColor, e.featureEdgeColor,
                        boundaryEdge, normalVector, bbox};
    for (int i = 0; i < 7; ++i) colors[i] = all[i];
}

// As text, a whole colour fits one EXPECT_EQ and prints on failure. std::to_string promotes
// unsigned char to int, so 138 appears as digits.
std::string ColorText(unsigned char r, unsigned char g, unsigned char b) {
    return "(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
}

template <class M>
std::string ColorOf(const M& m, int index) {
    unsigned char r = 0, g = 0, b = 0;
    m.GetColorByIndex(index, r, g, b);
    return ColorText(r, g, b);
}

// Red sits in the lowest byte and alpha in the highest: 0x281E140A gives "(10, 20, 30) alpha 40".
std::string PackedText(unsigned int packed) {
    return ColorText(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF) + " alpha " +
           std::to_string(packed >> 24);
}

#define CORVANE_TEST_ITEM_TYPE_IS_A_PLAIN_MESHSET(Name, code)                                 \
    static_assert(std::is_abstract<Name>::value, #Name " stays abstract for the host");       \
    static_assert(std::is_base_of<CCorvaneMeshsetBasic, Name>::value, #Name " is a meshset"); \
    static_assert(sizeof(Name) == sizeof(CCorvaneMeshsetBasic), #Name " adds no data");       \
    static_assert(!std::has_virtual_destructor<Name>::value, #Name " keeps the plain dtor");
// Expands the four checks for each listed class, so a class that breaks one stops the build before
// a test can run. As the classes are abstract, the tests below create objects through Item<T>.
CORVANE_DRAWIT_ITEM_TYPES(CORVANE_TEST_ITEM_TYPE_IS_A_PLAIN_MESHSET)
#undef CORVANE_TEST_ITEM_TYPE_IS_A_PLAIN_MESHSET

TEST(ItemTypes, EveryClassNamesItsCodeAndTheTableHasOneRowPerClass) {
    int classes = 0;
    // The tag is passed for its type alone: the generic lambda is instantiated per class and gets
    // T back from the pointer type. The other tests use the same pattern.
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        ++classes;
        constexpr int code = T::kItemTypeCode;  // usable in constant expressions
        // A reference odr-uses the constant, so the member needs a real definition; reading its
        // value in a constant expression does not.
        const int& bound = T::kItemTypeCode;    // and bindable by reference
        EXPECT_EQ(code, e.code);
        EXPECT_EQ(bound, e.code);
    });
    // The expectations above run only inside the callback, so without this count a missing class
    // would go unnoticed.
    EXPECT_EQ(classes, 26);
}

TEST(ItemTypes, MainConstructorStoresCodeChildAndTheHostsHandle) {
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        TestMeshDatabase db;
        // A meshset with the same code but child 0 comes first, so a lookup that ignored the child
        // index would return the wrong handle.
        db.AddMeshset(e.code, 0);
        const unsigned int handle = db.AddMeshset(e.code, 4);
        Item<T> m(&db, 4);
        EXPECT_EQ(m.GetMeshsetId(), e.code);
        EXPECT_EQ(m.GetChildId(), 4);
        EXPECT_EQ(m.GetMeshsetHandel(), handle);
        // The constructor leaves the class's defaults to SetAttribute.
        EXPECT_EQ(db.calls.setMeshsetColor, 0);
        EXPECT_EQ(db.calls.getMeshsetColor, 0);
    });
}

TEST(ItemTypes, DefaultConstructedClassHasNoItemTypeCode) {
    ForEachItemType([&](auto* tag, const ExpectedItem&) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        Item<T> m;
        EXPECT_EQ(m.GetMeshsetId(), -1);
        EXPECT_EQ(m.GetChildId(), -1);
        EXPECT_TRUE(m.GetShowTips());  // the air trap's default constructor keeps them too
    });
}

TEST(ItemTypes, OnlyTheAirTrapHidesItsTipsAndACopyKeepsWhatItHad) {
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        TestMeshDatabase db;
        db.AddMeshset(e.code, 2);
        Item<T> m(&db, 2);
        EXPECT_EQ(m.GetShowTips(), !IsAirTrap(e));
        // The copy must take its state from the source. Falling back to the default constructor's
        // values would turn the air trap's tips on again and reset the code and child to -1.
        const Item<T> copy(m);
        EXPECT_EQ(copy.GetShowTips(), !IsAirTrap(e));
        EXPECT_EQ(copy.GetMeshsetId(), e.code);
        EXPECT_EQ(copy.GetChildId(), 2);
        EXPECT_EQ(copy.GetMeshsetHandel(), m.GetMeshsetHandel());
    });
}

TEST(ItemTypes, NewObjectCarriesTheBaseDefaultsUntilSetAttribute) {
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        TestMeshDatabase db;
        db.AddMeshset(e.code, 0);
        Item<T> m(&db, 0);
        // The literals do not depend on the class, because the class colours arrive only with
        // SetAttribute. The nine dots further down mean that no support entry is granted yet.
        EXPECT_EQ(ColorOf(m, 0), "(255, 255, 198)");
        EXPECT_EQ(ColorOf(m, 2), "(0, 128, 192)");
        EXPECT_TRUE(m.GetDrawBBox());
        EXPECT_TRUE(m.GetVisibility());
        EXPECT_EQ(EntriesText(m.m_functionSupport), ".........");
    });
}

TEST(ItemTypes, SetAttributeWritesTheClassDefaultsAndStoresThemInAnEmptyHost) {
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        TestMeshDatabase db;
        const unsigned int handle = db.AddMeshset(e.code, 0);
        db.SetMaterial(handle, "PA66 GF30");
        Item<T> m(&db, 0);
        // Apart from the draw-item alpha, these values differ from the expected defaults, so the
        // checks below can see SetAttribute replace them: the meshset alpha goes from 7 to 255,
        // the axis from on to off, the feature edges from off to on. The bounding box needs no
        // such step, since a new object draws it.
        m.SetMeshsetAlpha(7);
        m.SetDrawItAlpha(255);
        m.SetDrawAxis(true);
        m.SetDrawFeatureEdge(false);
        m.SetAttribute();

        Rgb colors[7];
        ExpectedColors(e, colors);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            const std::string expected = ColorText(colors[i].r, colors[i].g, colors[i].b);
            EXPECT_EQ(ColorOf(m, i), expected);
            // A fatal assertion returns from the lambda only, so this class is left and the
            // remaining ones still run. It has to come first because the next line reads the
            // stored colour.
            ASSERT_TRUE(db.HasStoredColor(handle, i));
            EXPECT_EQ(PackedText(db.StoredColor(handle, i)), expected + " alpha 255");
        }
        unsigned char alpha = 0;
        m.GetMeshsetAlpha(alpha);
        EXPECT_EQ(alpha, 255);
        m.GetDrawItAlpha(alpha);
        EXPECT_EQ(alpha, 255);
        EXPECT_EQ(m.GetVisibility(), e.visible);
        EXPECT_TRUE(m.GetDrawFeatureEdge());
        EXPECT_FALSE(m.GetDrawAxis());
        EXPECT_FALSE(m.GetDrawBBox());
        std::string material;
        m.GetMaterialInfo(material);
        EXPECT_EQ(material, "PA66 GF30");
    });
}

TEST(ItemTypes, SetAttributeKeepsTheColoursTheHostHoldsAndTheirAlpha) {
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        TestMeshDatabase db;
        const unsigned int handle = db.AddMeshset(e.code, 0);
        // The host holds index 0 only, so one object shows both directions: this colour is read
        // into the object, while the other six are written to the host.
        db.StoreColor(handle, 0, PackColor(10, 20, 30, 40));
        Item<T> m(&db, 0);
        m.SetAttribute();

        EXPECT_EQ(ColorOf(m, 0), "(10, 20, 30)");
        unsigned char alpha = 0;
        m.GetMeshsetAlpha(alpha);
        EXPECT_EQ(alpha, 40);
        Rgb colors[7];
        ExpectedColors(e, colors);
        for (int i = 1; i < 7; ++i) {
            SCOPED_TRACE(i);
            const std::string expected = ColorText(colors[i].r, colors[i].g, colors[i].b);
            EXPECT_EQ(ColorOf(m, i), expected);
            // The alpha of the held colour 0 applies to the six missing colours too: each keeps
            // its class default for red, green and blue but is stored with alpha 40 instead of
            // 255.
            EXPECT_EQ(PackedText(db.StoredColor(handle, i)), expected + " alpha 40");
        }
        EXPECT_EQ(db.StoredColor(handle, 0), PackColor(10, 20, 30, 40));
        // The stored value alone cannot show this, since writing the same colour back would leave
        // it unchanged; the write log can.
        for (const TestMeshDatabase::ColorWrite& write : db.colorWrites) {
            EXPECT_NE(write.colorIndex, 0) << "a colour the host holds is not written back";
        }
    });
}

TEST(ItemTypes, SetAttributeWithoutHostStillWritesTheDefaults) {
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        // With a null host there is no store to reconcile with, so the class defaults stand. The
        // three indices checked are those that vary by class.
        Item<T> m(nullptr, 0);
        m.SetAttribute();
        EXPECT_EQ(ColorOf(m, 0), ColorText(e.modelColor.r, e.modelColor.g, e.modelColor.b));
        EXPECT_EQ(ColorOf(m, 2), ColorText(e.edgeColor.r, e.edgeColor.g, e.edgeColor.b));
        EXPECT_EQ(ColorOf(m, 3),
                  ColorText(e.featureEdgeColor.r, e.featureEdgeColor.g, e.featureEdgeColor.b));
        EXPECT_EQ(m.GetVisibility(), e.visible);
    });
}

TEST(ItemTypes, SetAttributeClearsTheResultButKeepsSupportTableSelectionAndPipelines) {
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        TestMeshDatabase db;
        const unsigned int handle = db.AddMeshset(e.code, 0);
        // The nodes are (0, 0, 0), (1, 2, 3) and (2, 4, 6), so the box computed before
        // SetAttribute reaches 2, 4 and 6 and differs from the unit box expected after it.
        for (int i = 0; i < 3; ++i) db.AddNode(i, 2 * i, 3 * i);
        db.AddElement(handle, moab::MBTRI, {1, 2, 3});
        std::vector<double> values = {5.0, 6.0, 7.0};
        Item<T> m(&db, 0);
        m.SetSolverType(DrawItSolverSolid);
        m.SetRepresentation(RepresentationResultWireframe, false);
        m.SetDrawItAlpha(200);
        // None of these numbers is 0, so the zeros read afterwards must come from SetAttribute.
        // The object keeps the vector's address, as the pointer check below shows.
        m.SetCurrentAnalysisResult(9, 4, 1, 2, &values);
        ASSERT_TRUE(m.UpdateBBox());
        const std::string support = EntriesText(m.m_functionSupport);
        const std::string pipelineIM = m.PipelineNameIM();
        const std::string pipelineGPU = m.PipelineNameGPU();

        m.SetAttribute();
        int analysis = -1, result = -1, qualifier = -1;
        m.GetCurrentAnalysisResult(analysis, result, qualifier);
        EXPECT_EQ(analysis, 0);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(qualifier, 0);
        // Unlike the three codes above, the scope is kept.
        EXPECT_EQ(m.m_resultScope, 9);
        double lo = -1.0, hi = -1.0;
        m.GetResultRange(lo, hi);
        EXPECT_EQ(lo, 0.0);
        EXPECT_EQ(hi, 0.0);
        EXPECT_FALSE(m.HasResultRange());
        double box[6];
        m.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
        EXPECT_EQ(std::vector<double>(box, box + 6),
                  (std::vector<double>{0.0, 1.0, 0.0, 1.0, 0.0, 1.0}));
        // The old answers, the selection's pointer and the transparent pipelines stay.
        EXPECT_EQ(EntriesText(m.m_functionSupport), support);
        EXPECT_EQ(m.GetResultValuePtr(), &values);
        EXPECT_EQ(m.GetSolverType(), DrawItSolverSolid);
        eRepresentation representation = RepresentationNode;
        m.GetRepresentation(representation);
        EXPECT_EQ(representation, RepresentationResultWireframe);
        EXPECT_EQ(m.PipelineNameIM(), pipelineIM);
        EXPECT_EQ(m.PipelineNameGPU(), pipelineGPU);
        // Without this check the comparisons above would also pass if alpha 200 had never switched
        // the pipeline.
        EXPECT_NE(pipelineIM.find("TIM"), std::string::npos) << pipelineIM;
        // The alpha is 255 already, so setting it does not re-choose the pipelines.
        m.SetDrawItAlpha(255);
        EXPECT_EQ(m.PipelineNameIM(), pipelineIM);
        // The next recomputation answers for "nothing bound".
        m.SetRepresentation(RepresentationResultWireframe, true);
        // The solid rules apply because the solver type set at the start is still in force, while
        // analysis and result are now both 0.
        EXPECT_EQ(EntriesText(m.m_functionSupport),
                  ExpectedEntries(*e.solidRules, 0, 0, RepresentationResultWireframe));
    });
}

TEST(ItemTypes, EveryClassComputesItsBoxFromItsOwnNodes) {
    ForEachItemType([&](auto* tag, const ExpectedItem& e) {
        typedef typename std::remove_pointer<decltype(tag)>::type T;
        TestMeshDatabase db;
        const unsigned int handle = db.AddMeshset(e.code, 0);
        const unsigned int other = db.AddMeshset(e.code, 1);
        db.AddNode(-1.0, 2.0, 3.0);
        db.AddNode(4.0, -5.0, 6.0);
        // Used by the other child alone. If the box took in nodes outside this meshset, its upper
        // bounds would be 100 instead of 4, 2 and 6.
        db.AddNode(100.0, 100.0, 100.0);
        db.AddElement(handle, moab::MBEDGE, {1, 2});
        db.AddElement(other, moab::MBEDGE, {2, 3});
        Item<T> m(&db, 0);
        EXPECT_TRUE(m.UpdateBBox());
        double box[6];
        m.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
        // Minimum and maximum alternate by axis: x runs from -1 to 4, y from -5 to 2 and z from 3
        // to 6.
        EXPECT_EQ(std::vector<double>(box, box + 6),
                  (std::vector<double>{-1.0, 4.0, -5.0, 2.0, 3.0, 6.0}));

        Item<T> withoutHost(nullptr, 0);
        EXPECT_FALSE(withoutHost.UpdateBBox());
    });
}

}  // namespace
}  // namespace corvane_test
