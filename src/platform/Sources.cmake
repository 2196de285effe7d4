# Sources of the platform part of the library (worker threads; what a Windows DLL needs),
# relative to src/.
set(CORVANE_DRAWIT_PLATFORM_SOURCES platform/WorkerPool.cpp platform/WorkerThreads.cpp)
if(WIN32 AND CORVANE_DRAWIT_SHARED)
  list(APPEND CORVANE_DRAWIT_PLATFORM_SOURCES platform/ExportedConstants.cpp)
endif()
