# Installation: headers, the library, an exported target with a CMake package config and a
# version file, and a pkg-config file, so that a host outside this tree can build against the
# installed library with find_package(CorvaneDrawIt CONFIG REQUIRED) or pkg-config.
include(CMakePackageConfigHelpers)

set(CORVANE_DRAWIT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/CorvaneDrawIt)
set(CORVANE_DRAWIT_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS CorvaneDrawIt
  EXPORT CorvaneDrawItTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/CorvaneDrawIt
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")

# The built-in MOAB layer goes below the library's own folder, where only the exported target
# (or the pkg-config flags) put it on a host's include path, so it never shadows a real MOAB.
if(NOT CORVANE_DRAWIT_WITH_MOAB)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/compat/moab
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/CorvaneDrawIt/compat
    FILES_MATCHING PATTERN "*.hpp")
endif()

install(EXPORT CorvaneDrawItTargets
  NAMESPACE CorvaneDrawIt::
  DESTINATION ${CORVANE_DRAWIT_CMAKE_DIR})

# CorvaneDrawIt_WITH_MOAB in the package config tells a host which moab::Range the library
# speaks; with MOAB, the package also records the MOAB it was built with, so that a host finds
# that MOAB with only the library's prefix.
if(CORVANE_DRAWIT_WITH_MOAB)
  set(CORVANE_DRAWIT_PACKAGE_WITH_MOAB ON)
  set(CORVANE_DRAWIT_PACKAGE_MOAB_DIR "${MOAB_DIR}")
else()
  set(CORVANE_DRAWIT_PACKAGE_WITH_MOAB OFF)
  set(CORVANE_DRAWIT_PACKAGE_MOAB_DIR "")
endif()
configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/CorvaneDrawItConfig.cmake.in
  ${PROJECT_BINARY_DIR}/CorvaneDrawItConfig.cmake
  INSTALL_DESTINATION ${CORVANE_DRAWIT_CMAKE_DIR})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/CorvaneDrawItConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/CorvaneDrawItConfig.cmake
  ${PROJECT_BINARY_DIR}/CorvaneDrawItConfigVersion.cmake
  DESTINATION ${CORVANE_DRAWIT_CMAKE_DIR})

# pkg-config: the prefix is found from the .pc file's own place, so the installed tree can be
# moved (or installed with cmake --install --prefix) and still be found.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(CORVANE_DRAWIT_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH _corvane_pc_up "/root/${CORVANE_DRAWIT_PKGCONFIG_DIR}" "/root")
  string(REGEX REPLACE "/$" "" _corvane_pc_up "${_corvane_pc_up}")
  set(CORVANE_DRAWIT_PC_PREFIX "\${pcfiledir}/${_corvane_pc_up}")
endif()
set(CORVANE_DRAWIT_PC_CFLAGS "-I\${includedir}")
# A host built from these flags finds the shared libraries at run time through the run paths of
# Libs (the library's own folder and MOAB's), as the installed programs do, without
# LD_LIBRARY_PATH.
set(CORVANE_DRAWIT_PC_LIBS "-L\${libdir}")
if(CORVANE_DRAWIT_SHARED AND NOT WIN32)
  string(APPEND CORVANE_DRAWIT_PC_LIBS " -Wl,-rpath,\${libdir}")
endif()
string(APPEND CORVANE_DRAWIT_PC_LIBS " -lCorvaneDrawIt")
if(CORVANE_DRAWIT_WITH_MOAB)
  foreach(_dir IN LISTS MOAB_INCLUDE_DIRS)
    string(APPEND CORVANE_DRAWIT_PC_CFLAGS " -I${_dir}")
  endforeach()
  string(APPEND CORVANE_DRAWIT_PC_LIBS " ${MOAB_LIBRARIES}")
  if(NOT WIN32)
    foreach(_dir IN LISTS CORVANE_DRAWIT_MOAB_LIBRARY_DIRS)
      string(APPEND CORVANE_DRAWIT_PC_LIBS " -Wl,-rpath,${_dir}")
    endforeach()
  endif()
  string(STRIP "${CORVANE_DRAWIT_PC_LIBS}" CORVANE_DRAWIT_PC_LIBS)
else()
  string(APPEND CORVANE_DRAWIT_PC_CFLAGS " -I\${includedir}/CorvaneDrawIt/compat")
endif()
if(NOT CORVANE_DRAWIT_SHARED)
  string(APPEND CORVANE_DRAWIT_PC_CFLAGS " -DCORVANE_DRAWIT_STATIC")
  string(APPEND CORVANE_DRAWIT_PC_LIBS " -pthread")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/CorvaneDrawIt.pc.in
  ${PROJECT_BINARY_DIR}/CorvaneDrawIt.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/CorvaneDrawIt.pc DESTINATION ${CORVANE_DRAWIT_PKGCONFIG_DIR})
