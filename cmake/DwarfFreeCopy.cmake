# dwarf_free_copy(TARGET): after each link, bin/dwarf-free/ holds a copy of TARGET's image
# without its DWARF and a copy of its program database beside it. There only the program
# database can name the image's code, as on Windows, whose debugging library reads no DWARF:
# the crash report tests run on these copies.
function(dwarf_free_copy target)
  set(folder ${CMAKE_BINARY_DIR}/bin/dwarf-free)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${MINGW_OBJCOPY} --strip-debug $<TARGET_FILE:${target}>
            ${folder}/$<TARGET_FILE_NAME:${target}>
    COMMAND ${CMAKE_COMMAND} -E copy
            $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.pdb ${folder}
    VERBATIM)
endfunction()
