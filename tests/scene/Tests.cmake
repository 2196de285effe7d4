# Test programs of the scene part; see corvane_add_test_program in tests/CMakeLists.txt.
