// The range kernel built for avx2: this file alone is compiled for it (see Sources.cmake).
#include "RangeLanes.h"

#if !defined(__AVX2__)
#error "this kernel must be compiled for its instruction set"
#endif

namespace CorvaneDrawIt {
namespace meshset {

extern const RangeKernel kAvx2RangeKernel = LanesKernel("avx2", &CpuRunsAvx2);

}  // namespace meshset
}  // namespace CorvaneDrawIt
