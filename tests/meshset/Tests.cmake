# Test programs of the meshset part; see corvane_add_test_program in tests/CMakeLists.txt.
corvane_add_test_program(test_meshset
  meshset/BoundingBoxTest.cpp
  meshset/ConnectivityTest.cpp
  meshset/LifecycleTest.cpp
  meshset/NestedRebuildTest.cpp
  meshset/PipelineTest.cpp
  meshset/PrefetchTimingTest.cpp
  meshset/RangeKernelTest.cpp
  meshset/ReentrantHostTest.cpp
  meshset/ResultRangeTest.cpp
  meshset/SplitRangeWalkTest.cpp
  meshset/SupportTableTest.cpp
  meshset/ThrowingHostTest.cpp
  meshset/VocabularyTest.cpp)
# The range kernels' own objects, so that the test reaches every kernel, not only the chosen one.
target_link_libraries(test_meshset PRIVATE corvane_drawit_range_kernels)
# Hosts answering more elements than memory holds: AddressSanitizer's allocator must be allowed
# to fail an allocation, as every other allocator does, for the library to see the failure.
corvane_add_test_program(test_meshset_memory
  meshset/OversizedRangeTest.cpp
  ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append:::allocator_may_return_null=1")
