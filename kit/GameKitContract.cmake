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
  game_kit_exports_file(exports ${exports_dir}/FactoryExport)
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

# game_kit_exports_file(VAR PREFIX): sets VAR to the .def file of the target and linker, as the
# decorated names differ between them: PREFIX-win64.def on x86-64, PREFIX-msvc-win32.def on
# i686 with the platform's linker, PREFIX-win32.def on i686 with the mingw-w64 linkers.
function(game_kit_exports_file var prefix)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(${var} ${prefix}-win64.def PARENT_SCOPE)
  elseif(MSVC)
    set(${var} ${prefix}-msvc-win32.def PARENT_SCOPE)
  else()
    set(${var} ${prefix}-win32.def PARENT_SCOPE)
  endif()
endfunction()
