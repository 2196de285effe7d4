# Sources of the scene part of the library, relative to src/.
set(CORVANE_DRAWIT_SCENE_SOURCES
)
