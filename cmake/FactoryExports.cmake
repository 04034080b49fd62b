# Which .def file a target links is chosen in one place, the kit's GameKitContract.cmake, which
# the game teams get as it is.
include(${PROJECT_SOURCE_DIR}/kit/GameKitContract.cmake)

# link_exports(TARGET DEF_PREFIX): TARGET exports what the .def file of the build's target
# names (DEF_PREFIX-win32.def or DEF_PREFIX-win64.def), and is linked again when it changes.
function(link_exports target def_prefix)
  game_kit_exports_file(exports ${def_prefix})
  target_link_options(${target} PRIVATE ${exports})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${exports})
endfunction()

# factory_exports(TARGET DEF_PREFIX): a library whose one export is the factory entry
# "_createFactory@0" in both builds, named by DEF_PREFIX's .def files, and whose file has no
# "lib" prefix, as the programs look it up.
function(factory_exports target def_prefix)
  link_exports(${target} ${def_prefix})
  set_target_properties(${target} PROPERTIES PREFIX "")
endfunction()
