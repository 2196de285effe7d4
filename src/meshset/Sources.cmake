# Sources of the meshset part of the library, relative to src/.
set(CORVANE_DRAWIT_MESHSET_SOURCES
  meshset/BoundingBox.cpp
  meshset/Colors.cpp
  meshset/Connectivity.cpp
  meshset/MeshsetRecord.cpp
  meshset/Pipelines.cpp
  meshset/ResultRange.cpp
  meshset/SupportTable.cpp
  meshset/VocabularyLists.cpp
)
