// Single inputs whose whole support table is known by heart: entries written as "012.....8"
// (the digit of each granted entry, '.' for the others).
#include "RuleText.h"

#include "items/ShellRules.h"
#include "items/SolidRules.h"

#include <gtest/gtest.h>

namespace corvane_test {
namespace {

namespace items = CorvaneDrawIt::items;

struct EdgeCase {
    const char* what;
    const items::RuleSet* rules;
    int analysis;
    int result;
    int representation;
    const char* expected;
};

// Representations: 3 shading, 5 shading with wireframe, 6 result, 8 result with wireframe,
// 9 model outline.
const EdgeCase kShellCases[] = {
    // Nothing bound: only the overlay (by representation) and the colour mapping of the runner
    // and plastic rules remain.
    {"runner, nothing bound", &items::kRunnerShellRules, 0, 0, 5, ".......78"},
    {"plastic, nothing bound", &items::kPlasticShellRules, 0, 0, 8, ".......78"},
    {"part insert, nothing bound", &items::kPartInsertShellRules, 0, 0, 5, ".......7."},
    {"cooling, nothing bound", &items::kCoolingShellRules, 0, 0, 8, ".......7."},
    {"overlay only, nothing bound", &items::kOverlayOnlyRules, 0, 0, 5, ".......7."},
    {"empty, nothing bound", &items::kEmptyRules, 0, 0, 5, "........."},
    // Runner, analysis 1: the gate contribution is excluded, 0 and large codes are not.
    {"runner, gate contribution", &items::kRunnerShellRules, 1, 3, 3, "........8"},
    {"runner, result 0", &items::kRunnerShellRules, 1, 0, 3, "012.....8"},
    {"runner, result 4", &items::kRunnerShellRules, 1, 4, 3, "012.....8"},
    {"runner, result 500", &items::kRunnerShellRules, 1, 500, 3, "012.....8"},
    // Plastic: the gate contribution is valid but no analysis item.
    {"plastic, gate contribution shown", &items::kPlasticShellRules, 1, 3, 6, "0.....6.8"},
    {"plastic, analysis 4, negative result", &items::kPlasticShellRules, 4, -5, 3, "012.....8"},
    {"plastic, analysis 4, large result", &items::kPlasticShellRules, 4, 77777, 3, "012.....8"},
    {"runner, analysis 4 has no row", &items::kRunnerShellRules, 4, 1, 5, ".......78"},
    {"cooling, analysis 3 result 5", &items::kCoolingShellRules, 3, 5, 3, "012.....8"},
    {"cooling, analysis 3 result 38", &items::kCoolingShellRules, 3, 38, 3, "012.....8"},
    {"cooling, analysis 3 result 11", &items::kCoolingShellRules, 3, 11, 3, "........."},
    {"part insert, analysis 3 result 10", &items::kPartInsertShellRules, 3, 10, 3, "........."},
    {"part insert, analysis 3 result 11", &items::kPartInsertShellRules, 3, 11, 3, "012.....8"},
    // The result display needs a valid result and a result representation.
    {"result with wireframe", &items::kPlasticShellRules, 4, 1, 8, "012...678"},
    {"model outline", &items::kPlasticShellRules, 4, 1, 9, "012.....8"},
    {"empty, shading with wireframe", &items::kEmptyRules, 4, 1, 5, "........."},
};

const EdgeCase kSolidCases[] = {
    // Nothing bound: clipping everywhere but on wires; colour mapping for part and feed system.
    {"plastic, nothing bound", &items::kPlasticSolidRules, 0, 0, 3, "...3....8"},
    {"overflow, nothing bound", &items::kOverflowSolidRules, 0, 0, 3, "...3....8"},
    {"cold runner, nothing bound", &items::kColdRunnerSolidRules, 0, 0, 3, "...3....8"},
    {"hot runner, nothing bound", &items::kHotRunnerSolidRules, 0, 0, 3, "...3....8"},
    {"cooling, nothing bound", &items::kCoolingSolidRules, 0, 0, 3, "...3....."},
    {"mold base, nothing bound", &items::kMoldBaseSolidRules, 0, 0, 3, "...3....."},
    {"part insert, nothing bound", &items::kPartInsertSolidRules, 0, 0, 3, "...3....."},
    {"boundary, nothing bound", &items::kBoundarySolidRules, 0, 0, 3, "...3....."},
    {"mold insert, nothing bound", &items::kMoldInsertSolidRules, 0, 0, 3, "...3....."},
    {"wire, nothing bound", &items::kWireSolidRules, 0, 0, 3, "........."},
    // Gate contribution: valid on the part, not on a cold runner.
    {"plastic, gate contribution", &items::kPlasticSolidRules, 1, 3, 3, "0..3....8"},
    {"cold runner, gate contribution", &items::kColdRunnerSolidRules, 1, 3, 3, "...3....8"},
    {"plastic, analysis 1 result 68", &items::kPlasticSolidRules, 1, 68, 3, "012.....8"},
    {"part insert, analysis 1 result 68", &items::kPartInsertSolidRules, 1, 68, 3, "012345..8"},
    {"plastic, optics pattern", &items::kPlasticSolidRules, 5, 9, 3, "0.......8"},
    {"plastic, analysis 5 result 10", &items::kPlasticSolidRules, 5, 10, 3, "012345..8"},
    {"part insert, analysis 5 result 10", &items::kPartInsertSolidRules, 5, 10, 3, "0123....8"},
    // Melting core under analysis 2: excluded on hot runners only.
    {"hot runner, melting core", &items::kHotRunnerSolidRules, 2, 23, 3, "........8"},
    {"cold runner, melting core", &items::kColdRunnerSolidRules, 2, 23, 3, "012.....8"},
    {"cold runner, analysis 3 result 20", &items::kColdRunnerSolidRules, 3, 20, 3, "...3....8"},
    {"plastic, analysis 3 result 20", &items::kPlasticSolidRules, 3, 20, 3, "........8"},
    {"cooling, analysis 3 result 0", &items::kCoolingSolidRules, 3, 0, 3, "012.....8"},
    {"cooling, analysis 3 result 18", &items::kCoolingSolidRules, 3, 18, 3, "012345..8"},
    {"cooling, analysis 3 result 12", &items::kCoolingSolidRules, 3, 12, 3, "012.....8"},
    {"cooling, analysis 3 result 30", &items::kCoolingSolidRules, 3, 30, 3, "...3....."},
    {"mold base, analysis 3 result 0", &items::kMoldBaseSolidRules, 3, 0, 3, "012345..8"},
    // Mold inserts clip under every analysis code, even one without a row.
    {"mold insert, analysis -1", &items::kMoldInsertSolidRules, -1, 0, 5, "...3...7."},
    {"mold insert, analysis 9", &items::kMoldInsertSolidRules, 9, 7, 3, "...3....."},
    {"wire, analysis 6 shown", &items::kWireSolidRules, 6, 1000, 6, "012...6.8"},
    {"plastic, analysis 6", &items::kPlasticSolidRules, 6, 1, 3, "...3....8"},
    {"overflow, analysis 6", &items::kOverflowSolidRules, 6, 1, 3, "...3....8"},
    {"cold runner, analysis 6", &items::kColdRunnerSolidRules, 6, 1, 3, "...3....8"},
    {"hot runner, analysis 6", &items::kHotRunnerSolidRules, 6, 1, 3, "...3....8"},
    {"cooling, analysis 6", &items::kCoolingSolidRules, 6, 1, 3, "...3....."},
    {"mold base, analysis 6", &items::kMoldBaseSolidRules, 6, 1, 3, "...3....."},
    {"part insert, analysis 6", &items::kPartInsertSolidRules, 6, 1, 3, "...3....."},
    {"boundary, analysis 6", &items::kBoundarySolidRules, 6, 1, 3, "...3....."},
    {"mold insert, analysis 6", &items::kMoldInsertSolidRules, 6, 1, 3, "...3....."},
    {"overflow, analysis 4", &items::kOverflowSolidRules, 4, 1, 3, "...3....8"},
    {"plastic, analysis 4", &items::kPlasticSolidRules, 4, 1, 3, "012345..8"},
    // Analysis codes above 8 and below 0 have no row: nothing but the completion.
    {"plastic, analysis 9", &items::kPlasticSolidRules, 9, 1, 8, ".......78"},
    {"part insert, analysis -3", &items::kPartInsertSolidRules, -3, 0, 8, ".......7."},
    {"empty, result with wireframe", &items::kEmptyRules, 4, 1, 8, "........."},
};

void CheckCases(const EdgeCase* begin, const EdgeCase* end) {
    for (const EdgeCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->what);
        bool entries[9] = {true, true, true, true, true, true, true, true, true};
        items::EvaluateRules(*c->rules, c->analysis, c->result,
                             static_cast<CorvaneDrawIt::eRepresentation>(c->representation),
                             entries);
        EXPECT_EQ(EntriesText(entries), c->expected);
    }
}

TEST(ShellRuleEdgeCases, GrantTheKnownTables) {
    CheckCases(std::begin(kShellCases), std::end(kShellCases));
}

TEST(SolidRuleEdgeCases, GrantTheKnownTables) {
    CheckCases(std::begin(kSolidCases), std::end(kSolidCases));
}

// The evaluator can run at compile time: it depends on nothing but its arguments.
struct Entries {
    bool e[9];
};
constexpr Entries Evaluate(const items::RuleSet& rules, int analysis, int result, int rep) {
    Entries out{};
    items::EvaluateRules(rules, analysis, result, static_cast<CorvaneDrawIt::eRepresentation>(rep),
                         out.e);
    return out;
}
static_assert(Evaluate(items::kPlasticSolidRules, 1, 68, 6).e[0], "valid result");
static_assert(!Evaluate(items::kPlasticSolidRules, 1, 68, 6).e[3], "68 is not clipped");
static_assert(Evaluate(items::kMoldInsertSolidRules, -1, 0, 3).e[3], "mold inserts clip");

}  // namespace
}  // namespace corvane_test
