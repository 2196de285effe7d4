# Test programs of the items part; see corvane_add_test_program in tests/CMakeLists.txt.

# The rule tables and their evaluator (read directly from the library's sources) and the 26
# item-type classes.
corvane_add_test_program(test_items
  items/RuleText.cpp
  items/ExpectedRules.cpp
  items/ExpectedItems.cpp
  items/RuleTablesTest.cpp
  items/RuleEdgeCasesTest.cpp
  items/ItemTypesTest.cpp
  items/ItemRuleWiringTest.cpp)
target_include_directories(test_items PRIVATE ${PROJECT_SOURCE_DIR}/src)
