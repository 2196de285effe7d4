# Finds gmsh's C++ API (Debian: libgmsh-dev): sets CORVANE_VIEWER_GMSH_FOUND and, when found,
# defines the interface target corvane_gmsh that the viewer and the benchmarks link.
find_path(CORVANE_VIEWER_GMSH_INCLUDE_DIR gmsh.h)
find_library(CORVANE_VIEWER_GMSH_LIBRARY gmsh)
if(CORVANE_VIEWER_GMSH_INCLUDE_DIR AND CORVANE_VIEWER_GMSH_LIBRARY)
  set(CORVANE_VIEWER_GMSH_FOUND ON)
  if(NOT TARGET corvane_gmsh)
    add_library(corvane_gmsh INTERFACE)
    target_include_directories(corvane_gmsh SYSTEM INTERFACE ${CORVANE_VIEWER_GMSH_INCLUDE_DIR})
    target_link_libraries(corvane_gmsh INTERFACE ${CORVANE_VIEWER_GMSH_LIBRARY})
  endif()
else()
  set(CORVANE_VIEWER_GMSH_FOUND OFF)
endif()
