# Test programs of the platform part; see corvane_add_test_program in tests/CMakeLists.txt.
corvane_add_test_program(test_platform
  platform/ExportedConstantsTest.cpp
  platform/WorkerThreadsTest.cpp)

# Unloading the library ends its worker threads: a program that does not link the library loads
# it through a module, walks on several threads and unloads it (Linux, shared library only).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CORVANE_DRAWIT_SHARED AND NOT CMAKE_CROSSCOMPILING)
  add_library(corvane_unload_plugin MODULE
    platform/UnloadPlugin.cpp
    support/TestMeshDatabase.cpp
    support/RecordingScene.cpp)
  target_include_directories(corvane_unload_plugin PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
  target_link_libraries(corvane_unload_plugin PRIVATE CorvaneDrawIt::CorvaneDrawIt
    corvane_drawit_build_flags)
  # GCC marks some standard-library objects of the test host unique symbols, which would keep
  # the module, and so the library, loaded for good.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(corvane_unload_plugin PRIVATE -fno-gnu-unique)
  endif()
  add_executable(test_unload platform/UnloadTest.cpp)
  target_link_libraries(test_unload PRIVATE GTest::gtest GTest::gtest_main ${CMAKE_DL_LIBS}
    corvane_drawit_build_flags)
  target_compile_definitions(test_unload PRIVATE
    "CORVANE_UNLOAD_PLUGIN=\"$<TARGET_FILE:corvane_unload_plugin>\""
    "CORVANE_LIBRARY_FILE_NAME=\"$<TARGET_SONAME_FILE_NAME:CorvaneDrawIt>\"")
  add_dependencies(test_unload corvane_unload_plugin)
  gtest_discover_tests(test_unload DISCOVERY_TIMEOUT 60)
endif()
