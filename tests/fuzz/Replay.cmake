# The committed fuzz corpora, replayed as tests by a plain driver: with the test suite's compiler
# and options, under the sanitizer build, at 32 bits (scripts/ci/linux32.sh) and under Valgrind
# (scripts/ci/valgrind.sh).
include(${CMAKE_CURRENT_LIST_DIR}/Host.cmake)

foreach(harness IN ITEMS Meshset Scene)
  string(TOLOWER ${harness} name)
  add_executable(replay_${name}
    ${CMAKE_CURRENT_LIST_DIR}/ReplayMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/${harness}Fuzzer.cpp)
  target_link_libraries(replay_${name} PRIVATE corvane_fuzz_host corvane_drawit_build_flags)
  add_test(NAME fuzz_corpus_${name}
    COMMAND replay_${name} ${CMAKE_CURRENT_LIST_DIR}/corpus/${name})
endforeach()
