# The layers of the game, as docs/architecture.md draws them: what the folders of each layer of src/ may use, by the
# first part of their path. A name covers that folder and every folder below it.
#
#   engine <- data <- common <- battle, screens <- app
#
# team also uses the battle's fighter (its asset table), waves and effects. A screen uses no other screen. The hosts,
# desktop/ and tools/playtest, may use every folder of the game, and no folder of the game uses them.
set(QUORVANE_MAY_USE_engine "")
set(QUORVANE_MAY_USE_data engine)
set(QUORVANE_MAY_USE_common engine data)
set(QUORVANE_MAY_USE_battle engine data common battle)
set(QUORVANE_MAY_USE_team engine data common battle/fighter battle/waves battle/effects team)
set(QUORVANE_MAY_USE_screens engine data common)
set(QUORVANE_MAY_USE_app engine data common battle team screens app)

# quorvane_may_use(OUT USER USED): sets OUT to whether the folder USER may use the folder USED (paths below src/).
function(quorvane_may_use out user used)
  string(REGEX MATCH "^[^/]+" layer ${user})
  if(NOT DEFINED QUORVANE_MAY_USE_${layer})
    message(FATAL_ERROR "src/${user} is in no layer: add its layer to cmake/Layers.cmake")
  endif()
  set(allowed FALSE)
  foreach(folder IN LISTS QUORVANE_MAY_USE_${layer})
    if(used STREQUAL folder OR used MATCHES "^${folder}/")
      set(allowed TRUE)
    endif()
  endforeach()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()
