# Packs the archives of one Windows build into ARCHIVES (script mode, run by the target
# "archives"):
# - game-VERSION-TARGET.zip: the game folder as a player receives it (the programs and
#   libraries in bin/TARGET, the sample data in data, the player's ReadMe.txt at the top);
# - game-kit-VERSION.zip: the kit, as `cmake --install` lays it out;
# - when the build wrote program databases: the player's images keep no other debug sections
#   and each has its .pdb beside it (the crash report reads them on the player's machine), and
#   game-symbols-VERSION-TARGET.zip holds the same images with their .pdb files, for reading
#   crash dumps later, laid out as a symbol store (SymbolStore.cmake): Name.exe/<key>/Name.exe
#   and Name.pdb/<key>/Name.pdb, so that a debugger or crash processor pointed at the unpacked
#   folder finds them by what a minidump records of each module. Without program databases the
#   images ship as built: their own debug sections are what the crash report reads.
# Inputs: VERSION, GAME_TARGET, GAME_FOLDER (the assembled game folder), IMAGES and DATA_FILES
# (file names in its bin/TARGET and data, separated by "|"), BUILD_FOLDER, PROGRAMS_FOLDER
# (where the build leaves programs and their .pdb files), PLAYER_README, STRIP, ARCHIVES.

include(${CMAKE_CURRENT_LIST_DIR}/SymbolStore.cmake)

string(REPLACE "|" ";" IMAGES "${IMAGES}")
string(REPLACE "|" ";" DATA_FILES "${DATA_FILES}")
set(game_name game-${VERSION}-${GAME_TARGET})
set(kit_name game-kit-${VERSION})
set(symbols_name game-symbols-${VERSION}-${GAME_TARGET})
set(staging ${ARCHIVES}/staging)
file(REMOVE_RECURSE ${staging})
file(REMOVE ${ARCHIVES}/${game_name}.zip ${ARCHIVES}/${kit_name}.zip
            ${ARCHIVES}/${symbols_name}.zip)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "failed: ${ARGN}")
  endif()
endfunction()

function(zip name)
  run(${CMAKE_COMMAND} -E chdir ${staging} ${CMAKE_COMMAND} -E tar cf ${ARCHIVES}/${name}.zip
      --format=zip ${name})
  message(STATUS "${ARCHIVES}/${name}.zip")
endfunction()

# The program database of an image: beside it in the game folder, else where the build left it.
function(find_pdb image result)
  get_filename_component(stem ${image} NAME_WE)
  set(${result} "" PARENT_SCOPE)
  foreach(folder ${GAME_FOLDER}/bin/${GAME_TARGET} ${PROGRAMS_FOLDER})
    if(EXISTS ${folder}/${stem}.pdb)
      set(${result} ${folder}/${stem}.pdb PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

set(game ${staging}/${game_name})
set(programs ${game}/bin/${GAME_TARGET})
file(MAKE_DIRECTORY ${programs} ${game}/data)
file(COPY ${PLAYER_README} DESTINATION ${game})
foreach(data ${DATA_FILES})
  file(COPY ${GAME_FOLDER}/data/${data} DESTINATION ${game}/data)
endforeach()

set(symbols ${staging}/${symbols_name})
set(with_pdbs FALSE)
foreach(image ${IMAGES})
  set(built ${GAME_FOLDER}/bin/${GAME_TARGET}/${image})
  set(shipped ${programs}/${image})
  file(COPY ${built} DESTINATION ${programs})
  find_pdb(${image} pdb)
  if(pdb)
    set(with_pdbs TRUE)
    run(${STRIP} --strip-debug ${shipped})
    # The image finds its .pdb through its CodeView entry (GUID and age), which must survive
    # the stripping as the linker wrote it for that .pdb.
    symbol_store_keys(${built} built_image_key built_pdb_key)
    symbol_store_keys(${shipped} image_key pdb_key)
    if(NOT pdb_key OR NOT pdb_key STREQUAL built_pdb_key)
      message(FATAL_ERROR "${image} lost its link to ${pdb} when its debug sections went")
    endif()
    file(COPY ${pdb} DESTINATION ${programs})
    # Keyed by the image as it ships: its time stamp stays, but its size in memory shrinks
    # with the debug sections.
    symbol_store_add(${symbols} ${shipped} ${image} ${pdb})
  endif()
endforeach()

zip(${game_name})
if(with_pdbs)
  zip(${symbols_name})
endif()

run(${CMAKE_COMMAND} --install ${BUILD_FOLDER} --prefix ${staging}/${kit_name})
zip(${kit_name})
file(REMOVE_RECURSE ${staging})
