# The code excerpts of the documentation compile:
#   - every excerpt of the API reference (the \code blocks of the public headers' doc comments)
#     is turned into a function of its own (extract-excerpts.awk) and compiled with the suite, so
#     a broken excerpt breaks the build, with the header line in the error;
#   - every excerpt of docs/host-guide.md stands in the example host, which the suite builds
#     (docs.host_guide_excerpts).
file(GLOB _corvane_documented_headers CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/include/CorvaneDrawIt/*.h ${PROJECT_SOURCE_DIR}/compat/moab/*.hpp)
set(_corvane_excerpt_sources "")
foreach(_header IN LISTS _corvane_documented_headers)
  get_filename_component(_name ${_header} NAME_WE)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/doc-excerpts/${_name}Excerpts.cpp)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/doc-excerpts
    COMMAND awk -f ${CMAKE_CURRENT_LIST_DIR}/extract-excerpts.awk ${_header} > ${_out}
    DEPENDS ${_header} ${CMAKE_CURRENT_LIST_DIR}/extract-excerpts.awk
    COMMENT "Extracting the code excerpts of ${_name}"
    VERBATIM)
  list(APPEND _corvane_excerpt_sources ${_out})
endforeach()
add_library(corvane_doc_excerpts OBJECT ${_corvane_excerpt_sources})
target_link_libraries(corvane_doc_excerpts PRIVATE CorvaneDrawIt::CorvaneDrawIt
  corvane_drawit_build_flags)
# Excerpts are fragments: what they declare need not be used. (On the sources, so that the flag
# comes after the project's warning flags, as Clang needs.)
set_source_files_properties(${_corvane_excerpt_sources} PROPERTIES COMPILE_OPTIONS
  "-Wno-unused;-Wno-unused-parameter")

add_test(NAME docs.host_guide_excerpts
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-guide-excerpts.sh)
set_tests_properties(docs.host_guide_excerpts PROPERTIES LABELS docs)
