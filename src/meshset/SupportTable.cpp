// The function-support table, the solver dispatch of the support rules and the result
// classifiers.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include "meshset/ResultPairs.h"

namespace CorvaneDrawIt {

namespace {

using meshset::IsListed;
using meshset::ResultPair;

// Each entry pairs an analysis code with a result code, and both must match. A result code means
// nothing alone: 25 is a melting core under analysis 1 or 3, but a node-based vector under
// analysis 2.
const ResultPair kAirtrapWeldline[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
const ResultPair kGateContribution[] = {{1, 3}, {2, 3}};
const ResultPair kMeltingCore[] = {{1, 25}, {2, 23}, {3, 25}};
const ResultPair kOpticsPattern[] = {{5, 5}, {5, 9}, {5, 13}};
const ResultPair kShellVelocityVector[] = {{1, 28}, {2, 26}};
const ResultPair kFiberOrientationSkin[] = {{1, 46}, {2, 44}};
const ResultPair kFiberOrientationCore[] = {{1, 45}, {2, 43}};
const ResultPair kShellFiberOrientationLayer[] = {{1, 49}, {2, 47}};
// The tables may overlap: {1, 45} and {2, 43} are also in kFiberOrientationCore, so one result can
// satisfy both classifiers, and a caller must not treat them as exclusive.
const ResultPair kNodeBasedVector[] = {{1, 27}, {1, 37}, {1, 45}, {1, 65}, {2, 25},
                                       {2, 35}, {2, 43}, {2, 63}, {3, 24}, {3, 53}};
// Listed singly because the codes are no plain range: 3 to 9 lacks 5, so (3, 5) is not matched.
const ResultPair kSurfaceUnify[] = {{3, 3},  {3, 4},  {3, 6},  {3, 7},  {3, 8},  {3, 9},
                                    {3, 26}, {3, 27}, {3, 35}, {3, 36}, {3, 37}, {3, 38}};

}  // namespace

// Only the shell type takes the shell rules; every other solver type value falls through to the
// solid ones.
void CCorvaneMeshsetBasic::RunSupportRulesForSolver() {
    if (m_solverType == DrawItSolverShell) {
        UpdateFunctionTablesShell();
    } else {
        UpdateFunctionTablesSolid();
    }
}

bool CCorvaneMeshsetBasic::IsFunctionSupportable(eFunctionSupportTable entry) const {
    // The cast turns a negative entry into a very large index, so the one upper-bound test rejects
    // both ends. It must stay left of the && so that the array is never read out of range.
    const unsigned int index = static_cast<unsigned int>(entry);
    return index < static_cast<unsigned int>(kFunctionSupportCount) && m_functionSupport[index];
}

bool CCorvaneMeshsetBasic::IsAirtrapWeldline(int analysisCode, int resultCode) {
    return IsListed(kAirtrapWeldline, analysisCode, resultCode);
}
bool CCorvaneMeshsetBasic::IsGateContribution(int analysisCode, int resultCode) {
    return IsListed(kGateContribution, analysisCode, resultCode);
}
bool CCorvaneMeshsetBasic::IsMeltingCore(int analysisCode, int resultCode) {
    return IsListed(kMeltingCore, analysisCode, resultCode);
}
bool CCorvaneMeshsetBasic::IsOpticsPattern(int analysisCode, int resultCode) {
    return IsListed(kOpticsPattern, analysisCode, resultCode);
}
bool CCorvaneMeshsetBasic::IsShellVelocityVector(eDrawItSolverType solverType, int analysisCode,
                                                 int resultCode) {
    // The table holds no solver type, so the test belongs here: (1, 28) is true for the shell
    // solver and false for any other.
    return solverType == DrawItSolverShell &&
           IsListed(kShellVelocityVector, analysisCode, resultCode);
}
bool CCorvaneMeshsetBasic::IsFiberOrientationSkin(int analysisCode, int resultCode) {
    return IsListed(kFiberOrientationSkin, analysisCode, resultCode);
}
bool CCorvaneMeshsetBasic::IsFiberOrientationCore(int analysisCode, int resultCode) {
    return IsListed(kFiberOrientationCore, analysisCode, resultCode);
}
bool CCorvaneMeshsetBasic::IsShellFiberOrientationLayer(eDrawItSolverType solverType,
                                                        int analysisCode, int resultCode) {
    return solverType == DrawItSolverShell &&
           IsListed(kShellFiberOrientationLayer, analysisCode, resultCode);
}
bool CCorvaneMeshsetBasic::IsNodeBasedVector(int analysisCode, int resultCode) {
    return IsListed(kNodeBasedVector, analysisCode, resultCode);
}
bool CCorvaneMeshsetBasic::IsSurfaceUnify(eDrawItSolverType solverType, int analysisCode,
                                          int resultCode) {
    // Needs both the shell solver and a listed pair; as every listed pair has analysis code 3, any
    // other analysis code gives false.
    return solverType == DrawItSolverShell && IsListed(kSurfaceUnify, analysisCode, resultCode);
}

}  // namespace CorvaneDrawIt
