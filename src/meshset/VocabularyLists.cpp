// The public enumeration lists agree with their enumerations: entry i of each list names the
// enumerator of value i, and each list ends at the last enumerator.
#include <CorvaneDrawIt/Enumerations.h>

#include "ListOrder.h"

namespace CorvaneDrawIt {
namespace {

#define CORVANE_DRAWIT_LISTED_VALUE(enumerator, name) enumerator,
constexpr int kRepresentations[] = {CORVANE_DRAWIT_REPRESENTATIONS(CORVANE_DRAWIT_LISTED_VALUE)};
constexpr int kModelOutlines[] = {CORVANE_DRAWIT_MODEL_OUTLINES(CORVANE_DRAWIT_LISTED_VALUE)};
constexpr int kSupportEntries[] = {CORVANE_DRAWIT_SUPPORT_ENTRIES(CORVANE_DRAWIT_LISTED_VALUE)};
#undef CORVANE_DRAWIT_LISTED_VALUE

static_assert(meshset::CountsUpFromZero(kRepresentations) &&
                  sizeof(kRepresentations) / sizeof(int) == RepresentationModelOutline + 1,
              "the representation list names every representation in value order");
static_assert(meshset::CountsUpFromZero(kModelOutlines) &&
                  sizeof(kModelOutlines) / sizeof(int) == ModelOutlineTransparent + 1,
              "the outline list names every outline in value order");
static_assert(meshset::CountsUpFromZero(kSupportEntries) &&
                  sizeof(kSupportEntries) / sizeof(int) == kFunctionSupportCount &&
                  kFunctionSupportCount == FunctionColorMapping + 1,
              "the support-entry list names every entry in index order");

}  // namespace
}  // namespace CorvaneDrawIt
