# Which moab::Range the library speaks: the built-in layer under compat/, or an installed MOAB,
# which must use 32-bit handles so that the host interface binds to its own types.
if(CORVANE_DRAWIT_WITH_MOAB)
  find_package(MOAB CONFIG REQUIRED)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_INCLUDES ${MOAB_INCLUDE_DIRS})
  check_cxx_source_compiles("
    #include <moab/Range.hpp>
    #include <type_traits>
    static_assert(std::is_same<moab::EntityHandle, unsigned int>::value, \"\");
    int main() { return 0; }" CORVANE_DRAWIT_MOAB_HAS_32BIT_HANDLES)
  unset(CMAKE_REQUIRED_INCLUDES)
  if(NOT CORVANE_DRAWIT_MOAB_HAS_32BIT_HANDLES)
    message(FATAL_ERROR
      "The installed MOAB does not use 32-bit entity handles (moab::EntityHandle is not "
      "unsigned int). Configure MOAB with its 32-bit handle option, or build without "
      "-DCORVANE_DRAWIT_WITH_MOAB=ON to use the built-in layer.")
  endif()
endif()
