# ITR-3 preview tests: code table, record type, rendering of fixture returns.
add_executable(preview_itr3_tests
  tests/itr3_enums_test.cpp tests/itr3_schema_test.cpp tests/itr3_template_test.cpp
  tests/itr3_page_return_test.cpp)
target_link_libraries(preview_itr3_tests PRIVATE orvane_preview GTest::gtest_main)
target_compile_definitions(preview_itr3_tests PRIVATE
  ORVANE_ITR3_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
  ORVANE_ITR3_TEMPLATES="${CMAKE_CURRENT_SOURCE_DIR}/templates")
gtest_discover_tests(preview_itr3_tests)
target_compile_definitions(preview_bench PRIVATE ORVANE_ITR3_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures")
