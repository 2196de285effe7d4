# Test programs of the scene part; see corvane_add_test_program in tests/CMakeLists.txt.
corvane_add_test_program(test_scene
  scene/SceneLifecycleTest.cpp
  scene/SceneWalkTest.cpp
  scene/SceneResultSelectionTest.cpp
  scene/SceneSupportFlagsTest.cpp
  scene/SceneResultRangeTest.cpp
  scene/SceneForwardingTest.cpp
  scene/SceneDisplayTest.cpp
  scene/SceneBBoxTest.cpp
  scene/SceneReentryTest.cpp)
