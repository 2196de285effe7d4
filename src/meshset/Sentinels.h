// Where every search for a minimum and a maximum starts: each real value lies between them, so
// the first value taken replaces both ends, and a box or range that still holds them took none.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_SENTINELS_H
#define CORVANE_DRAWIT_SRC_MESHSET_SENTINELS_H

namespace CorvaneDrawIt {
namespace meshset {

const double kSearchStartMin = 1e20;
const double kSearchStartMax = -1e20;

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
