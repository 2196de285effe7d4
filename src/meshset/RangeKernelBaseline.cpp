// The range kernel built for the library's own target.
#include "RangeLanes.h"

namespace CorvaneDrawIt {
namespace meshset {

extern const RangeKernel kBaselineRangeKernel = LanesKernel("baseline", &CpuRunsBaseline);

}  // namespace meshset
}  // namespace CorvaneDrawIt
