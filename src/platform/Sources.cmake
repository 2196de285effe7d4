# Sources that only a Windows DLL needs, relative to src/.
set(CORVANE_DRAWIT_PLATFORM_SOURCES)
if(WIN32 AND BUILD_SHARED_LIBS)
  list(APPEND CORVANE_DRAWIT_PLATFORM_SOURCES platform/ExportedConstants.cpp)
endif()
