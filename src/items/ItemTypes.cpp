// The bodies of the 26 item-type classes, generated from the class list: every class reads its
// own row of the item table, so the classes differ only in their data.
#include "items/ItemTable.h"

#include <CorvaneDrawIt/ItemTypes.h>

namespace CorvaneDrawIt {
namespace {

// Takes the code as a template argument so that the row is chosen at compile time. The reference
// points into the constant table and stays valid for the whole run, so callers may keep it.
template <int Code>
constexpr const items::ItemTypeRow& RowOf() {
    // Being constexpr, the scan leaves no search at run time: code 17 becomes index 15 directly.
    constexpr int index = items::FindItemTypeRow(Code);
    // Stops a code without a row here, before -1 could be used as an index below.
    static_assert(index >= 0, "every item-type class has a row in the item table");
    return items::kItemTypeTable[index];
}

}  // namespace

// The shell and solid updates differ only in the rule set they pass: both give EvaluateRules the
// current analysis code, result code and representation, and the same m_functionSupport to work
// on. The copy constructor forwards to the base class alone, so a data member added to one of
// these classes would not be copied unless this macro is extended. The colours and visibility of
// the row are applied by SetAttribute, not by the constructor bodies here.
#define CORVANE_DRAWIT_DEFINE_ITEM_TYPE(Name, code)                                             \
    Name::Name(Nexil::CCorvaneInterface* pInterface, int childId)                               \
        : CCorvaneMeshsetBasic(pInterface, kItemTypeCode, childId) {                            \
        if (RowOf<code>().mainConstructorHidesTips) m_showTips = false;                         \
    }                                                                                           \
    Name::Name() : CCorvaneMeshsetBasic() {}                                                    \
    Name::Name(const Name& other) : CCorvaneMeshsetBasic(other) {}                              \
    Name::~Name() {}                                                                            \
                                                                                                \
    void Name::UpdateFunctionSupportTables() { RunSupportRulesForSolver(); }                    \
    void Name::UpdateFunctionTablesShell() {                                                    \
        items::EvaluateRules(*RowOf<code>().shellRules, m_analysisCode, m_resultCode,           \
                             m_representation, m_functionSupport);                              \
    }                                                                                           \
    void Name::UpdateFunctionTablesSolid() {                                                    \
        items::EvaluateRules(*RowOf<code>().solidRules, m_analysisCode, m_resultCode,           \
                             m_representation, m_functionSupport);                              \
    }                                                                                           \
    void Name::SetAttribute() {                                                                 \
        const items::ItemTypeRow& row = RowOf<code>();                                          \
        ApplyDefaultAttributes(row.modelColor.rgb, row.edgeColor.rgb, row.featureEdgeColor.rgb, \
                               row.visible);                                                    \
    }                                                                                           \
    bool Name::UpdateBBox() { return ComputeBBoxFromNodes(); }

// Adding a class to the list generates its bodies here, and the build fails until the item table
// has its row.
CORVANE_DRAWIT_ITEM_TYPES(CORVANE_DRAWIT_DEFINE_ITEM_TYPE)
#undef CORVANE_DRAWIT_DEFINE_ITEM_TYPE

}  // namespace CorvaneDrawIt
