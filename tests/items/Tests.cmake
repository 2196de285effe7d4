# Test programs of the items part; see corvane_add_test_program in tests/CMakeLists.txt.

# The rule tables and their evaluator, read directly from the library's sources.
corvane_add_test_program(test_item_rules
  items/RuleText.cpp
  items/RuleTablesTest.cpp
  items/RuleEdgeCasesTest.cpp)
target_include_directories(test_item_rules PRIVATE ${PROJECT_SOURCE_DIR}/src)
