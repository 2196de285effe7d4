// The exported classes' static constants are inline variables, and GCC defines an inline
// variable only where it is odr-used. A Windows host that binds one by reference or takes its
// address reads it through the DLL's export table, so the DLL must define each one: taking their
// addresses here makes the compiler emit them, exported with the rest of their class.
#include <CorvaneDrawIt/ItemTypes.h>
#include <CorvaneDrawIt/MeshsetBasic.h>

namespace CorvaneDrawIt {
namespace detail {

#define CORVANE_DRAWIT_COLOR_CONSTANT(Name, member, index) &CCorvaneMeshsetBasic::kColor##Name,
#define CORVANE_DRAWIT_ITEM_TYPE_CONSTANT(Name, code) &Name::kItemTypeCode,
extern const int* const kExportedConstants[];
const int* const kExportedConstants[] = {
    &CCorvaneMeshsetBasic::kColorCount,
    CORVANE_DRAWIT_COLORS(CORVANE_DRAWIT_COLOR_CONSTANT)
        CORVANE_DRAWIT_ITEM_TYPES(CORVANE_DRAWIT_ITEM_TYPE_CONSTANT)};
#undef CORVANE_DRAWIT_ITEM_TYPE_CONSTANT
#undef CORVANE_DRAWIT_COLOR_CONSTANT

}  // namespace detail
}  // namespace CorvaneDrawIt
