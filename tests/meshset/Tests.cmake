# Test programs of the meshset part; see corvane_add_test_program in tests/CMakeLists.txt.
corvane_add_test_program(test_meshset
  meshset/BoundingBoxTest.cpp
  meshset/ConnectivityTest.cpp
  meshset/LifecycleTest.cpp
  meshset/PipelineTest.cpp
  meshset/ReentrantHostTest.cpp
  meshset/ResultRangeTest.cpp
  meshset/SplitRangeWalkTest.cpp
  meshset/SupportTableTest.cpp
  meshset/VocabularyTest.cpp)
