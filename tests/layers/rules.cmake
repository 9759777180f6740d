# The layers' rule, cmake/Layers.cmake, on the folders that matter: run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Layers.cmake)

# USER USED: whether USER may use USED.
set(cases
  data engine TRUE
  engine data FALSE
  common data TRUE
  common battle/hud FALSE
  battle/stage battle/hud TRUE
  battle/hud team/fighter FALSE
  battle/scene screens/results FALSE
  team/fighter battle/fighter TRUE
  team/fighter battle/waves TRUE
  team/battle battle/stage FALSE
  team/menus team/fighter TRUE
  screens/home common TRUE
  screens/home screens/shop FALSE
  screens/results battle/scene FALSE
  app screens/shop TRUE
  app team/battle TRUE
  app desktop FALSE
  app playtest FALSE)

set(failures 0)
while(cases)
  list(POP_FRONT cases user used wanted)
  quorvane_may_use(allowed ${user} ${used})
  if(NOT allowed STREQUAL wanted)
    message(SEND_ERROR "${user} may use ${used}: wanted ${wanted}, got ${allowed}")
    math(EXPR failures "${failures} + 1")
  endif()
endwhile()
if(failures)
  message(FATAL_ERROR "${failures} cases of the layers' rule do not hold")
endif()
