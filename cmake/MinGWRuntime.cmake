# The GCC unwinder of a MinGW build, shared: a host's C++ exception unwinds through the DLL's
# frames only when the host and the DLL register their frames with one unwinder, the one in
# libgcc_s_dw2-1.dll (which itself needs libwinpthread-1.dll). The C++ standard library stays
# linked in statically (see the toolchain file). Both DLLs are copied beside the programs of the
# build, so that the tests run, and installed beside CorvaneDrawIt.dll, so that a host ships them.
set(_corvane_runtime_dlls "")
foreach(_corvane_dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_corvane_dll}
    OUTPUT_VARIABLE _corvane_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(_corvane_path "${_corvane_path}" REALPATH)
  if(NOT EXISTS "${_corvane_path}")
    message(FATAL_ERROR "The MinGW runtime DLL ${_corvane_dll} was not found: "
      "${CMAKE_CXX_COMPILER} -print-file-name=${_corvane_dll} names no file.")
  endif()
  list(APPEND _corvane_runtime_dlls "${_corvane_path}")
endforeach()
set(CORVANE_DRAWIT_MINGW_RUNTIME_DLLS "${_corvane_runtime_dlls}" CACHE INTERNAL
    "The MinGW runtime DLLs CorvaneDrawIt.dll loads")
if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
  file(COPY ${_corvane_runtime_dlls} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()
if(CORVANE_DRAWIT_INSTALL)
  include(GNUInstallDirs)
  install(FILES ${_corvane_runtime_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
unset(_corvane_runtime_dlls)
unset(_corvane_dll)
unset(_corvane_path)
