include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# quorvane_include_root(TARGET SCOPE FOLDER): adds FOLDER of the project (src/battle/hud, tools/playtest) to an include
# root of TARGET's own in the build tree, under the path by which includes name it (battle/hud, playtest), which the
# target's property QUORVANE_FOLDERS lists. A folder that is in no root that a target sees cannot be included there: the
# include is not found.
function(quorvane_include_root target scope folder)
  string(REGEX REPLACE "^(src|tools)/" "" path ${folder})
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${path} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
  set_property(TARGET ${target} APPEND PROPERTY QUORVANE_FOLDERS ${path})
endfunction()

# quorvane_folder(NAME SOURCES ... [USES ...]): one folder of src/, built into libquorvane. Its code may include its own
# folder and those of the folders that it uses, directly or through others, and no other; what it uses must be allowed
# by cmake/Layers.cmake. Whatever links libquorvane may include every folder of it.
function(quorvane_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} OBJECT ${arg_SOURCES})
  quorvane_include_root(${name} PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  target_link_libraries(quorvane PRIVATE ${name})
  quorvane_include_root(quorvane INTERFACE ${folder})
  # When every folder is known. A deferred call reads its arguments only then, so the name is written into it now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL quorvane_check_layers [[${name}]])")
endfunction()

# Stops the configuration if the folder target NAME links, directly or through others, a target whose include root holds
# a folder that NAME's layer may not use.
function(quorvane_check_layers name)
  get_property(user TARGET ${name} PROPERTY QUORVANE_FOLDERS)
  set(seen ${name})
  set(pending ${name})
  while(pending)
    list(POP_FRONT pending target)
    get_target_property(uses ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(use IN LISTS uses interface)
      if(NOT TARGET ${use} OR use IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${use})
      list(APPEND pending ${use})
      get_property(folders TARGET ${use} PROPERTY QUORVANE_FOLDERS)
      foreach(used IN LISTS folders)
        quorvane_may_use(allowed ${user} ${used})
        if(NOT allowed)
          message(FATAL_ERROR "${user} may not use ${used}: see cmake/Layers.cmake")
        endif()
      endforeach()
    endforeach()
  endwhile()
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
