// An independent reading of support rules written as text, the way the rule tables are
// written by hand: "all", "none", "only 0, 12–24", "all but 1, 2, 68–71, C1". The tests hold
// every rule set in this form and compare the library's evaluator against it.
#ifndef CORVANE_TEST_RULE_TEXT_H
#define CORVANE_TEST_RULE_TEXT_H

#include <string>
#include <utility>
#include <vector>

namespace corvane_test {

// The codes of one cell, parsed from text.
class CellCodes {
public:
    // Parses "all", "none", "only LIST" or "all but LIST"; LIST holds codes, spans "lo–hi" (en
    // dash or hyphen) and the names C1 and C2. Unreadable text fails the current test.
    static CellCodes Parse(const std::string& text);

    bool Contains(int code) const;
    // Every code the text names (span ends included), for building probes.
    const std::vector<std::pair<int, int>>& Spans() const { return m_spans; }

private:
    bool m_allBut = false;  // all but the listed codes ("all" is all but nothing)
    std::vector<std::pair<int, int>> m_spans;
};

// Entry 8 of a rule set.
enum class ExpectedColorMapping { kAlways, kAsEntry0, kNever };

// One row of a rule set as text; analysis codes as "3" or "4, 5, 6, 7, 8".
struct TextRow {
    std::string analysis;
    std::string entry0;
    std::string entries12;
    std::string entry3;
    std::string entries45;
};

// A whole rule set as text, with the choices outside its table.
struct TextRuleSet {
    std::vector<TextRow> rows;
    ExpectedColorMapping colorMapping;
    bool clippingWithoutRow;  // entry 3 for analysis codes without a row
    bool empty;               // the empty rules: every entry false
};

// The nine entries a rule set grants, as "012.....8": the digit of a granted entry, '.' else.
std::string ExpectedEntries(const TextRuleSet& rules, int analysisCode, int resultCode,
                            int representation);

// Writes nine entries in the same form.
std::string EntriesText(const bool (&entries)[9]);

// Analysis and result codes worth probing for a rule set: every listed code and span end with
// its neighbours, 0, negative and large codes, the limits of int, and codes without a row.
std::vector<int> AnalysisProbes(const TextRuleSet& rules);
std::vector<int> ResultProbes(const TextRuleSet& rules);

}  // namespace corvane_test

#endif
