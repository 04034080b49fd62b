# The symbol store of another team's library, as that team keeps it beside ours (script mode):
#   cmake -DIMAGE=... -DNAME=... -DPDB=... -DSTORE=... -P ModuleStore.cmake
# IMAGE is filed as NAME, the name under which the game loads it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SymbolStore.cmake)

file(REMOVE_RECURSE ${STORE})
symbol_store_add(${STORE} ${IMAGE} ${NAME} ${PDB})
