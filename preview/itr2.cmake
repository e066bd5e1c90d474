# ITR-2 preview tests: code table, record type, rendering of fixture returns and
# their conversion to PDF with the installed converter.
add_executable(preview_itr2_tests
  tests/itr2_enums_test.cpp tests/itr2_schema_test.cpp tests/itr2_template_test.cpp)
target_link_libraries(preview_itr2_tests PRIVATE orvane_preview GTest::gtest_main)
target_compile_definitions(preview_itr2_tests PRIVATE
  ORVANE_ITR2_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
  ORVANE_ITR2_TEMPLATES="${CMAKE_CURRENT_SOURCE_DIR}/templates")
gtest_discover_tests(preview_itr2_tests)
# The benchmark also renders the full ITR-2 return with many Schedule 112A rows.
target_compile_definitions(preview_bench PRIVATE ORVANE_ITR2_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures")
