# find_package(GameKit): the target GameKit::GameKit for a game module or renderer library,
# for whichever Windows target (i686 or x86-64) the using project builds. See README.md at the
# kit's top.
include(${CMAKE_CURRENT_LIST_DIR}/GameKitContract.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/GameKitVersionInfo.cmake)
if(NOT TARGET GameKit::GameKit)
  add_library(GameKit::GameKit INTERFACE IMPORTED)
  get_filename_component(_game_kit_root ${CMAKE_CURRENT_LIST_DIR}/../../.. ABSOLUTE)
  game_kit_contract(GameKit::GameKit ${_game_kit_root}/include ${CMAKE_CURRENT_LIST_DIR})
  unset(_game_kit_root)
endif()
