# Test programs of the meshset part; see corvane_add_test_program in tests/CMakeLists.txt.
