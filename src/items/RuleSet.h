// A rule set: which result codes grant which support entries, per analysis code, read by one
// evaluator that fills a meshset's nine-entry support table. The evaluator is a pure function
// of its arguments: integer comparisons and nine stores, no allocation, no calls out.
#ifndef CORVANE_DRAWIT_ITEMS_RULE_SET_H
#define CORVANE_DRAWIT_ITEMS_RULE_SET_H

#include "items/CodeSet.h"

#include <CorvaneDrawIt/Enumerations.h>

namespace CorvaneDrawIt {
namespace items {

// One row of a rule table: the analysis code (or span of codes) it stands for and, for each
// decided entry, the result codes that grant it. Shell rows give entries 0 and 1 only; a row
// that gives entry 0 alone grants entry 1 for the same codes.
struct RuleRow {
    CodeSpan analysis;
    CodeSet valid;                 // entry 0, FunctionResultValid
    CodeSet item = kSameAsEntry0;  // entries 1 and 2, FunctionAnalysisItem and its mirror
    CodeSet clipping = kNone;      // entry 3, FunctionClipping
    CodeSet slicing = kNone;       // entries 4 and 5, FunctionSlicing and FunctionIsoSurface
};

// Entry 8, FunctionColorMapping, by the rule set's choice.
enum class ColorMappingRule : unsigned char { kAlways, kAsEntry0, kNever };

// A rule set's rows are searched first, then the rows it borrows from another rule set, so a
// rule set can take over another's rows for the analysis codes it does not give itself.
struct RuleSet {
    const RuleRow* rows;
    int rowCount;
    const RuleRow* borrowedRows;
    int borrowedRowCount;
    ColorMappingRule colorMapping;
    // Entry 3 for an analysis code that has no row (entries 0, 1, 4 are false there).
    bool clippingWithoutRow;
    // False for the empty rules only: every entry stays false, whatever the representation.
    bool completes;
};

template <int N>
constexpr RuleSet MakeRuleSet(const RuleRow (&rows)[N], ColorMappingRule colorMapping) {
    return RuleSet{rows, N, nullptr, 0, colorMapping, false, true};
}

template <int N>
constexpr RuleSet MakeRuleSet(const RuleRow (&rows)[N], ColorMappingRule colorMapping,
                              const RuleSet& otherRowsFrom) {
    return RuleSet{rows, N, otherRowsFrom.rows, otherRowsFrom.rowCount, colorMapping, false, true};
}

// A rule set without rows: entry 3 is clippingWithoutRow for every analysis code.
constexpr RuleSet MakeRowlessRuleSet(ColorMappingRule colorMapping, bool clippingWithoutRow,
                                     bool completes) {
    return RuleSet{nullptr, 0, nullptr, 0, colorMapping, clippingWithoutRow, completes};
}

// The index of the row that stands for the analysis code; -1 when there is none.
constexpr int FindRow(const RuleRow* rows, int rowCount, int analysisCode) {
    for (int i = 0; i < rowCount; ++i) {
        if (rows[i].analysis.Contains(analysisCode)) return i;
    }
    return -1;
}

// Fills the support table for a bound analysis code, result code and representation.
constexpr void EvaluateRules(const RuleSet& rules, int analysisCode, int resultCode,
                             eRepresentation representation,
                             bool (&support)[kFunctionSupportCount]) {
    static_assert(kFunctionSupportCount == 9 && FunctionColorMapping == 8,
                  "the rules fill exactly the nine entries of the support table");
    for (bool& entry : support) entry = false;
    if (!rules.completes) return;

    const RuleRow* rows = rules.rows;
    int index = FindRow(rules.rows, rules.rowCount, analysisCode);
    if (index < 0) {
        rows = rules.borrowedRows;
        index = FindRow(rules.borrowedRows, rules.borrowedRowCount, analysisCode);
    }
    if (index >= 0) {
        const RuleRow& row = rows[index];
        support[FunctionResultValid] = row.valid.Contains(resultCode);
        support[FunctionAnalysisItem] = row.item.kind == CodeSetKind::kSameAsEntry0
                                            ? support[FunctionResultValid]
                                            : row.item.Contains(resultCode);
        support[FunctionClipping] = row.clipping.Contains(resultCode);
        support[FunctionSlicing] = row.slicing.Contains(resultCode);
    } else {
        support[FunctionClipping] = rules.clippingWithoutRow;
    }
    support[FunctionIsoSurface] = support[FunctionSlicing];
    support[FunctionAnalysisItemMirror] = support[FunctionAnalysisItem];
    support[FunctionResultDisplay] =
        support[FunctionResultValid] &&
        (representation == RepresentationResult || representation == RepresentationResultNode ||
         representation == RepresentationResultWireframe);
    support[FunctionWireframeOverlay] = representation == RepresentationShadingWireframe ||
                                        representation == RepresentationResultWireframe;
    support[FunctionColorMapping] =
        rules.colorMapping == ColorMappingRule::kAlways ||
        (rules.colorMapping == ColorMappingRule::kAsEntry0 && support[FunctionResultValid]);
}

// Compile-time check of a rule table: every listed code lies in 0 to kMaxListedCode with its
// spans running upwards, rows stand in ascending order without overlap (so the first matching
// row is the only one), and only entry 1 may copy entry 0.
constexpr bool RowsAreWellFormed(const RuleRow* rows, int rowCount) {
    if (rowCount < 0) return false;
    for (int i = 0; i < rowCount; ++i) {
        const RuleRow& row = rows[i];
        if (row.analysis.lo > row.analysis.hi) return false;
        if (i > 0 && rows[i - 1].analysis.hi >= row.analysis.lo) return false;
        if (row.valid.kind == CodeSetKind::kSameAsEntry0 ||
            row.clipping.kind == CodeSetKind::kSameAsEntry0 ||
            row.slicing.kind == CodeSetKind::kSameAsEntry0) {
            return false;
        }
        if (row.valid.listed.malformed || row.item.listed.malformed ||
            row.clipping.listed.malformed || row.slicing.listed.malformed) {
            return false;
        }
    }
    return true;
}

constexpr bool IsWellFormed(const RuleSet& rules) {
    return RowsAreWellFormed(rules.rows, rules.rowCount) &&
           RowsAreWellFormed(rules.borrowedRows, rules.borrowedRowCount);
}

}  // namespace items
}  // namespace CorvaneDrawIt

#endif
