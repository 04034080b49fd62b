# factory_exports(TARGET DEF_PREFIX): a library whose one export is the factory entry
# "_createFactory@0" in both builds, named by DEF_PREFIX-win32.def or DEF_PREFIX-win64.def,
# and whose file has no "lib" prefix, as the programs look it up.
function(factory_exports target def_prefix)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(exports ${def_prefix}-win64.def)
  else()
    set(exports ${def_prefix}-win32.def)
  endif()
  target_link_options(${target} PRIVATE ${exports})
  set_target_properties(${target} PROPERTIES PREFIX "" LINK_DEPENDS ${exports})
endfunction()
