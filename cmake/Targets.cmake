# quorvane_folder(NAME SOURCES ... [USES ...]): one folder of src/, built into libquorvane.
function(quorvane_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_library(${name} OBJECT ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
  target_link_libraries(quorvane PRIVATE ${name})
endfunction()

# quorvane_unit_tests(NAME FILE ...): one GoogleTest program, which CTest runs as unit/NAME.
function(quorvane_unit_tests name)
  add_executable(test-${name} ${ARGN})
  target_link_libraries(test-${name} PRIVATE test_support)
  set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
  add_test(NAME unit/${name} COMMAND test-${name} --gtest_brief=1)
  set_tests_properties(unit/${name} PROPERTIES TIMEOUT 600 ENVIRONMENT "QUORVANE_ASSETS=${QUORVANE_ASSET_DIR}")
endfunction()
