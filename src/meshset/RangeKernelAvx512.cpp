// The range kernel built for avx512: this file alone is compiled for it (see Sources.cmake).
#include "RangeLanes.h"

#if !defined(__AVX512BW__)
#error "this kernel must be compiled for its instruction set"
#endif

namespace CorvaneDrawIt {
namespace meshset {

extern const RangeKernel kAvx512RangeKernel = LanesKernel("avx512", &CpuRunsAvx512);

}  // namespace meshset
}  // namespace CorvaneDrawIt
