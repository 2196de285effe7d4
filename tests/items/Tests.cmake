# Test programs of the items part; see corvane_add_test_program in tests/CMakeLists.txt.
