# Sources of the items part of the library, relative to src/.
set(CORVANE_DRAWIT_ITEM_SOURCES
  items/ItemTypes.cpp
)
