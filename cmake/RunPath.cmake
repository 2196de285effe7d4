# Run paths of what this project installs, so that an installed tree runs without
# LD_LIBRARY_PATH, also after it is moved as a whole: every installed program finds the library
# in the tree's library folder relative to its own place, and the library and the programs find
# dependencies outside the tree (an installed MOAB) where they were linked from. Set before any
# target is made, so that it reaches every program of the project, wherever it is declared; a
# host that embeds the project keeps its own setting for its own targets. Windows finds a
# program's DLLs beside it instead.
if(NOT WIN32)
  if(APPLE)
    set(_corvane_origin "@loader_path")
  else()
    set(_corvane_origin "$ORIGIN")
  endif()
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(_corvane_libdir_rpath "${CMAKE_INSTALL_LIBDIR}")
  else()
    file(RELATIVE_PATH _corvane_bin_to_lib "/root/${CMAKE_INSTALL_BINDIR}" "/root/${CMAKE_INSTALL_LIBDIR}")
    set(_corvane_libdir_rpath "${_corvane_origin}/${_corvane_bin_to_lib}")
  endif()
  list(APPEND CMAKE_INSTALL_RPATH "${_corvane_libdir_rpath}")
  set(CMAKE_INSTALL_RPATH_USE_LINK_PATH ON)
endif()
