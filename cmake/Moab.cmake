# Which moab::Range the library speaks: the built-in layer under compat/, or an installed MOAB,
# which must use 32-bit handles so that the host interface binds to its own types.
if(CORVANE_DRAWIT_WITH_MOAB)
  find_package(MOAB CONFIG REQUIRED)
  # The handle check runs on every configure, never from the cache: MOAB_DIR may now point at
  # another MOAB, or the same prefix may hold a MOAB rebuilt with other handles.
  unset(CORVANE_DRAWIT_MOAB_HAS_32BIT_HANDLES CACHE)
  include(CheckCXXSourceCompiles)
  include(CMakePushCheckState)
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_INCLUDES ${MOAB_INCLUDE_DIRS})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("
    #include <moab/Range.hpp>
    #include <type_traits>
    static_assert(std::is_same<moab::EntityHandle, unsigned int>::value, \"\");
    int main() { return 0; }" CORVANE_DRAWIT_MOAB_HAS_32BIT_HANDLES)
  cmake_pop_check_state()
  if(NOT CORVANE_DRAWIT_MOAB_HAS_32BIT_HANDLES)
    message(FATAL_ERROR
      "The MOAB in ${MOAB_DIR} does not use 32-bit entity handles (moab::EntityHandle is not "
      "unsigned int). Configure MOAB with its 32-bit handle option, or build without "
      "-DCORVANE_DRAWIT_WITH_MOAB=ON to use the built-in layer.")
  endif()
  # Where MOAB's shared library lies: the installed library and programs keep it as a run path,
  # and the package files record it, so that neither hosts nor users have to name it again.
  set(CORVANE_DRAWIT_MOAB_LIBRARY_DIRS ${MOAB_LIBRARY_DIRS})
  if(NOT CORVANE_DRAWIT_MOAB_LIBRARY_DIRS AND TARGET MOAB)
    get_target_property(_corvane_moab_location MOAB IMPORTED_LOCATION_RELEASE)
    if(_corvane_moab_location)
      get_filename_component(CORVANE_DRAWIT_MOAB_LIBRARY_DIRS "${_corvane_moab_location}" DIRECTORY)
    endif()
  endif()
  message(STATUS "CorvaneDrawIt: MOAB from ${MOAB_DIR} (32-bit handles)")
endif()
