# The API reference: `cmake --build <dir> --target docs` runs Doxygen (Debian's doxygen) over
# the public headers and fails on any warning, an undocumented public member included. The
# pages land in <dir>/docs/html.
find_package(Doxygen QUIET)
set(CORVANE_DRAWIT_DOCS_OUTPUT ${PROJECT_BINARY_DIR}/docs)
if(DOXYGEN_FOUND)
  # The page of the item types' starting colours and visibility, printed from the library's own
  # item table by a small program, so that it cannot drift from the code.
  set(CORVANE_DRAWIT_ITEM_DEFAULTS_PAGE ${CORVANE_DRAWIT_DOCS_OUTPUT}/item-defaults.md)
  add_executable(corvane-item-defaults-page EXCLUDE_FROM_ALL
    ${PROJECT_SOURCE_DIR}/docs/generate/ItemDefaultsPage.cpp)
  target_include_directories(corvane-item-defaults-page PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(corvane-item-defaults-page PRIVATE CorvaneDrawIt::CorvaneDrawIt
    corvane_drawit_build_flags)
  add_custom_command(OUTPUT ${CORVANE_DRAWIT_ITEM_DEFAULTS_PAGE}
    COMMAND corvane-item-defaults-page ${CORVANE_DRAWIT_ITEM_DEFAULTS_PAGE}
    DEPENDS corvane-item-defaults-page
    COMMENT "Item defaults page: ${CORVANE_DRAWIT_ITEM_DEFAULTS_PAGE}"
    VERBATIM)
  configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${CORVANE_DRAWIT_DOCS_OUTPUT}/Doxyfile @ONLY)
  add_custom_target(docs
    DEPENDS ${CORVANE_DRAWIT_ITEM_DEFAULTS_PAGE}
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
