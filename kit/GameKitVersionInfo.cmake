# game_kit_version_info(TARGET PRODUCT name DESCRIPTION text [LANGUAGE id]): gives the program or
# library TARGET a version resource (VersionInfo.rc.in beside this file), as Windows shows it in
# the file's properties: file and product version from the calling project's version
# (project(... VERSION major.minor.patch)), the product name, the file's description, and the
# image's own name. LANGUAGE is the texts' language identifier as four hexadecimal digits
# (0409, US English, unless given); the texts are UTF-16, as Windows keeps them. The target's
# property FILE_VERSION holds the version the resource carries. The project must enable the RC
# language.
function(game_kit_version_info target)
  cmake_parse_arguments(PARSE_ARGV 1 VERSION_INFO "" "PRODUCT;DESCRIPTION;LANGUAGE" "")
  if(NOT PROJECT_VERSION)
    message(FATAL_ERROR "game_kit_version_info(${target}): the project declares no VERSION")
  endif()
  if(NOT VERSION_INFO_LANGUAGE)
    set(VERSION_INFO_LANGUAGE 0409)
  endif()
  math(EXPR VERSION_INFO_PRIMARY_LANGUAGE "0x${VERSION_INFO_LANGUAGE} & 0x3ff")
  math(EXPR VERSION_INFO_SUBLANGUAGE "0x${VERSION_INFO_LANGUAGE} >> 10")
  # Windows versions have four parts: the ones the project leaves out are 0.
  set(parts)
  foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
      list(APPEND parts 0)
    else()
      list(APPEND parts ${PROJECT_VERSION_${part}})
    endif()
  endforeach()
  list(JOIN parts ", " VERSION_INFO_NUMBERS)
  list(JOIN parts "." VERSION_INFO_TEXT)
  set(VERSION_INFO_TARGET ${target})

  # The texts now, the image's type and names once the targets are known.
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VersionInfo.rc.in ${script}.in @ONLY)
  file(GENERATE OUTPUT ${script} INPUT ${script}.in)
  target_sources(${target} PRIVATE ${script})
  # Not VERSION: on this host CMake would name executables after it and link their names.
  set_target_properties(${target} PROPERTIES FILE_VERSION ${PROJECT_VERSION})
endfunction()
