# The keys under which a symbol store keeps an image and its program database: what a minidump
# records of a module, and so what debuggers and crash processors look for (script mode,
# included by PackArchives.cmake). A store holds them as
#   <image name>/<IMAGE_KEY>/<image name>    and    <database name>/<PDB_KEY>/<database name>.
#   symbol_store_keys(IMAGE IMAGE_KEY PDB_KEY)
#   symbol_store_add(STORE IMAGE NAME PDB)
# The crash reader's own image reader computes them (tools/stackwalk/store_keys.py), so that
# the store is filed under exactly the keys it later looks up: IMAGE_KEY is the time stamp and
# size in memory, PDB_KEY the CodeView entry's GUID and age, empty for an image without one.

find_program(SYMBOL_STORE_PYTHON python3 REQUIRED)
set(SYMBOL_STORE_KEYS ${CMAKE_CURRENT_LIST_DIR}/../tools/stackwalk/store_keys.py)

function(symbol_store_keys image image_key_result pdb_key_result)
  execute_process(COMMAND ${SYMBOL_STORE_PYTHON} -B ${SYMBOL_STORE_KEYS} ${image}
                  OUTPUT_VARIABLE keys ERROR_VARIABLE error RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot read the keys of ${image}: ${error}")
  endif()
  string(REGEX MATCH "^([^\n]+)\n([^\n]*)" keys "${keys}")
  set(${image_key_result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${pdb_key_result} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# Files IMAGE in STORE as NAME (the name a minidump records of the module), with its program
# database PDB, under their keys.
function(symbol_store_add store image name pdb)
  symbol_store_keys(${image} image_key pdb_key)
  if(NOT pdb_key)
    message(FATAL_ERROR "${image} names no program database")
  endif()
  file(MAKE_DIRECTORY ${store}/${name}/${image_key})
  file(COPY_FILE ${image} ${store}/${name}/${image_key}/${name})
  get_filename_component(pdb_name ${pdb} NAME)
  file(COPY ${pdb} DESTINATION ${store}/${pdb_name}/${pdb_key})
endfunction()
