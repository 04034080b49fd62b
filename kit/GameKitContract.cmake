# game_kit_contract(TARGET INCLUDE_DIR EXPORTS_DIR): gives the interface library TARGET what a
# game module or renderer library needs to meet the programs' binary contract on the target of
# the project that uses it:
# - the kit's headers (INCLUDE_DIR);
# - a shared library that links TARGET exports its `extern "C" __stdcall createFactory()` as
#   "_createFactory@0", the name the programs look up, by the .def file of its target and linker
#   from EXPORTS_DIR (the mingw-w64 compilers would export it as "createFactory@0" on i686, the
#   x86-64 ones as "createFactory");
# - with the mingw-w64 compilers, their runtime linked in, so that the library loads from the
#   game folder, where nothing but the programs and the two libraries lies.
# The mingw-w64 compilers (g++ and clang) give member functions the platform's calling
# convention (thiscall on i686) and the platform's sizes of bool and wchar_t by default; the
# platform compiler (and clang-cl) is the platform.
function(game_kit_contract target include_dir exports_dir)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(exports ${exports_dir}/FactoryExport-win64.def)
  elseif(MSVC)
    set(exports ${exports_dir}/FactoryExport-msvc-win32.def)
  else()
    set(exports ${exports_dir}/FactoryExport-win32.def)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${include_dir})
  set(shared "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>")
  if(MSVC)
    set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_OPTIONS
      "$<${shared}:/DEF:${exports}>")
  else()
    set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_OPTIONS
      "$<${shared}:${exports}>" -static -static-libgcc -static-libstdc++)
  endif()
endfunction()
