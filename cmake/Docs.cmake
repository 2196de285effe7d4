# The API reference: `cmake --build <dir> --target docs` runs Doxygen (Debian's doxygen) over
# the public headers and fails on any warning, an undocumented public member included. The
# pages land in <dir>/docs/html.
find_package(Doxygen QUIET)
set(CORVANE_DRAWIT_DOCS_OUTPUT ${PROJECT_BINARY_DIR}/docs)
if(DOXYGEN_FOUND)
  configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${CORVANE_DRAWIT_DOCS_OUTPUT}/Doxyfile @ONLY)
  add_custom_target(docs
    COMMAND Doxygen::doxygen ${CORVANE_DRAWIT_DOCS_OUTPUT}/Doxyfile
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "API reference: ${CORVANE_DRAWIT_DOCS_OUTPUT}/html/index.html"
    VERBATIM)
else()
  add_custom_target(docs
    COMMAND ${CMAKE_COMMAND} -E echo "The docs target needs doxygen (apt-get install doxygen)."
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
