# Package config of the stand-in MOAB, with what MOAB's own gives: the imported target MOAB
# (only <prefix>/include and a Release configuration), MOAB_INCLUDE_DIRS (also the folder its
# headers need), MOAB_LIBRARY_DIRS and MOAB_LIBRARIES (one string of linker flags).
get_filename_component(_moab_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET MOAB)
  add_library(MOAB SHARED IMPORTED)
  set_target_properties(MOAB PROPERTIES
    IMPORTED_CONFIGURATIONS RELEASE
    IMPORTED_LOCATION_RELEASE "${_moab_prefix}/lib/libMOAB.so.5"
    IMPORTED_SONAME_RELEASE "libMOAB.so.5"
    INTERFACE_INCLUDE_DIRECTORIES "${_moab_prefix}/include")
endif()
set(MOAB_INCLUDE_DIRS "${_moab_prefix}/include" "${_moab_prefix}/include/needed")
set(MOAB_LIBRARY_DIRS "${_moab_prefix}/lib")
set(MOAB_LIBRARIES "-L${_moab_prefix}/lib -lMOAB ")
