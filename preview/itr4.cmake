# ITR-4 preview tests: code table, record type, rendering of fixture returns.
add_executable(preview_itr4_tests
  tests/itr4_enums_test.cpp tests/itr4_schema_test.cpp tests/itr4_template_test.cpp)
target_link_libraries(preview_itr4_tests PRIVATE orvane_preview GTest::gtest_main)
target_compile_definitions(preview_itr4_tests PRIVATE
  ORVANE_ITR4_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
  ORVANE_ITR4_TEMPLATES="${CMAKE_CURRENT_SOURCE_DIR}/templates")
gtest_discover_tests(preview_itr4_tests)
