# folder_headers(TARGET FOLDER): the headers of FOLDER (a folder of the source tree, such as
# "xml" or "tools/xmlcheck") become visible under their qualified path ("xml/XmlDocument.h") to
# TARGET and to every target that links it, and no other folder of the tree does: a file that
# includes a folder its target does not link fails to compile. TARGET gets an include root of
# its own in the build tree that holds a single link, named after FOLDER, to FOLDER.
function(folder_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
