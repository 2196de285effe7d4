# Test programs of the platform part; see corvane_add_test_program in tests/CMakeLists.txt.
corvane_add_test_program(test_platform
  platform/ExportedConstantsTest.cpp
  platform/WorkerThreadsTest.cpp)
