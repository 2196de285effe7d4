// Lists of (analysis code, result code) pairs and the test whether a selection is listed: the
// classifiers of the meshset and the scene's percentage results are such lists.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_RESULT_PAIRS_H
#define CORVANE_DRAWIT_SRC_MESHSET_RESULT_PAIRS_H

namespace CorvaneDrawIt {
namespace meshset {

struct ResultPair {
    int analysisCode;
    int resultCode;
};

template <int N>
bool IsListed(const ResultPair (&pairs)[N], int analysisCode, int resultCode) {
    for (const ResultPair& pair : pairs) {
        if (pair.analysisCode == analysisCode && pair.resultCode == resultCode) return true;
    }
    return false;
}

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
