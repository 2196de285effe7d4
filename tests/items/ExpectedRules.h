// The support rule sets written out as text, cell by cell, as the rule tables give them: the
// expectations of every rule test. Solid rows hold entry 0, entries 1 and 2, entry 3, entries
// 4 and 5.
#ifndef CORVANE_TEST_EXPECTED_RULES_H
#define CORVANE_TEST_EXPECTED_RULES_H

#include "RuleText.h"

namespace corvane_test {

extern const TextRuleSet kRunnerShell;
extern const TextRuleSet kPlasticShell;
extern const TextRuleSet kPartInsertShell;
extern const TextRuleSet kCoolingShell;
extern const TextRuleSet kOverlayOnly;
extern const TextRuleSet kEmpty;
extern const TextRuleSet kPlasticSolid;
extern const TextRuleSet kOverflowSolid;
extern const TextRuleSet kColdRunnerSolid;
extern const TextRuleSet kHotRunnerSolid;
extern const TextRuleSet kCoolingSolid;
extern const TextRuleSet kMoldBaseSolid;
extern const TextRuleSet kPartInsertSolid;
extern const TextRuleSet kBoundarySolid;
extern const TextRuleSet kMoldInsertSolid;
extern const TextRuleSet kWireSolid;

}  // namespace corvane_test

#endif
