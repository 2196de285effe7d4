# Packaging checks on the built shared library: only the library's own namespace is exported,
# a host outside this tree builds against the installed package (CMake and pkg-config) and runs
# without LD_LIBRARY_PATH, as does the installed viewer, and a host that embeds the repository
# with add_subdirectory gets the library alone.
# A sanitized library cannot be loaded by a host built without the sanitizer, and a static one
# exports nothing, so these checks run only on plain shared builds (once in CI: not again in
# the sanitizer, Valgrind and 32-bit runs).
if(CORVANE_DRAWIT_SHARED AND NOT CORVANE_DRAWIT_SANITIZE AND CORVANE_DRAWIT_INSTALL)
  add_test(NAME packaging.exported_symbols
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-exports.sh $<TARGET_FILE:CorvaneDrawIt>)
  add_test(NAME packaging.install_consumer
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run-consumer-test.sh ${PROJECT_BINARY_DIR}
            $<$<TARGET_EXISTS:corvane-view>:--with-viewer>)
  add_test(NAME packaging.embedding_host
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run-embedding-test.sh)
  set_tests_properties(packaging.install_consumer packaging.embedding_host PROPERTIES
    ENVIRONMENT "CXX=${CMAKE_CXX_COMPILER}"
    TIMEOUT 300)
  set_tests_properties(packaging.exported_symbols packaging.install_consumer
    packaging.embedding_host PROPERTIES LABELS packaging)
  # The README's host walkthrough quotes the consumer host: the two must stay the same.
  add_test(NAME docs.readme_walkthrough
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-walkthrough.sh)
  set_tests_properties(docs.readme_walkthrough PROPERTIES LABELS docs)
endif()

# The export check's name parser, on fixed GCC and Clang symbol names (it needs no library).
add_test(NAME packaging.export_parser
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-export-parser.sh)
set_tests_properties(packaging.export_parser PROPERTIES LABELS packaging)
