# Sources of the meshset part of the library, relative to src/.
set(CORVANE_DRAWIT_MESHSET_SOURCES
  meshset/Placeholder.cpp
)
