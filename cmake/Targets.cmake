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
  set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
  add_test(NAME unit/${name} COMMAND test-${name} --gtest_brief=1)
  set_tests_properties(unit/${name} PROPERTIES TIMEOUT 600)
endfunction()

# Adds every folder below this one that has a CMakeLists.txt, so that a new screen is one new folder.
function(quorvane_add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()
