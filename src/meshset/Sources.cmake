# Sources of the meshset part of the library, relative to src/.
set(CORVANE_DRAWIT_MESHSET_SOURCES
  meshset/BoundingBox.cpp
  meshset/Colors.cpp
  meshset/Connectivity.cpp
  meshset/MeshsetRecord.cpp
  meshset/Pipelines.cpp
  meshset/ResultRange.cpp
  meshset/SupportTable.cpp
  meshset/VocabularyLists.cpp
)

# The range kernels and their choice (meshset/RangeKernels.h), built as an object library of
# their own so that the tests can reach every kernel, not only the chosen one. 64-bit x86 builds
# with GCC or Clang add a kernel for AVX2, that file alone compiled for it; Windows keeps the
# baseline (MinGW does not align the stack for wide spills).
set(CORVANE_DRAWIT_RANGE_KERNEL_SOURCES meshset/RangeKernels.cpp meshset/RangeKernelBaseline.cpp)
set(CORVANE_DRAWIT_WIDE_RANGE_KERNELS OFF)
if(CMAKE_SIZEOF_VOID_P EQUAL 8 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$"
   AND NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(CORVANE_DRAWIT_WIDE_RANGE_KERNELS ON)
  list(APPEND CORVANE_DRAWIT_RANGE_KERNEL_SOURCES meshset/RangeKernelAvx2.cpp)
  set_source_files_properties(meshset/RangeKernelAvx2.cpp PROPERTIES COMPILE_OPTIONS "-mavx2")
endif()
