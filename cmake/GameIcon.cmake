# draw_game_icon(OUTPUT): the game's icon, drawn by tools/make_game_icon.py into the .ico file
# OUTPUT at build time, so that no binary is kept in the sources.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
function(draw_game_icon output)
  add_custom_command(OUTPUT ${output}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_game_icon.py ${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_game_icon.py
    COMMENT "Drawing ${output}")
endfunction()
