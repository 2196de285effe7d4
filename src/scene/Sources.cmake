# Sources of the scene part of the library, relative to src/.
set(CORVANE_DRAWIT_SCENE_SOURCES
  scene/MeshsetWalk.h
  scene/SceneLifecycle.cpp
  scene/SceneResultSelection.cpp
  scene/SceneSupportFlags.cpp
  scene/SceneResultRange.cpp
  scene/SceneForwarding.cpp
  scene/SceneDisplay.cpp
  scene/SceneBBox.cpp
)
