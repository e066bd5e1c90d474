# ITR-1 preview tests: code table, record type, rendering of fixture returns and
# their conversion to PDF with the installed converter.
add_executable(preview_itr1_tests
  tests/itr1_enums_test.cpp tests/itr1_schema_test.cpp tests/itr1_template_test.cpp)
target_link_libraries(preview_itr1_tests PRIVATE orvane_preview GTest::gtest_main)
target_compile_definitions(preview_itr1_tests PRIVATE
  ORVANE_ITR1_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
  ORVANE_ITR1_TEMPLATES="${CMAKE_CURRENT_SOURCE_DIR}/templates")
gtest_discover_tests(preview_itr1_tests)
