# The fuzz host both harness builds share: the meshset world on the test database of
# tests/support. Included by the libFuzzer build (tests/fuzz) and by the test suite, which
# replays the committed corpora with a plain driver (tests/CMakeLists.txt).
if(NOT TARGET corvane_fuzz_host)
  add_library(corvane_fuzz_host STATIC
    ${CMAKE_CURRENT_LIST_DIR}/FuzzWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MeshsetKinds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../support/TestMeshDatabase.cpp)
  target_include_directories(corvane_fuzz_host PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../support)
  target_link_libraries(corvane_fuzz_host
    PUBLIC CorvaneDrawIt::CorvaneDrawIt corvane_drawit_build_flags)
endif()
