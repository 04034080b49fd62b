# Test programs: GoogleTest built from Debian's sources for the target, run by CTest
# through Wine (a private prefix and home below this build folder).
enable_testing()
include(GoogleTest)

if(WIN32)
  set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine/prefix)
  set(WINE_HOME ${CMAKE_BINARY_DIR}/wine/home)
  # The loader of the build's width: the 32-bit one runs i686 programs in a 64-bit prefix.
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(WINE_LOADER /usr/lib/wine/wine)
    require_path(${WINE_LOADER} wine32:i386)
  else()
    set(WINE_LOADER /usr/lib/wine/wine64)
    require_path(${WINE_LOADER} wine64)
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
require_path(/usr/src/googletest googletest)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# add_unit_test(NAME SOURCES... LIBRARIES... [PROPERTIES...]): one GoogleTest program in bin/,
# each of its tests a CTest test with a time limit so that a hang cannot stall the run, labelled
# with the program's name (ctest -L selects programs). PROPERTIES (test property names and values)
# come after the defaults and may replace them.
function(add_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 120 LABELS ${name} ${ARG_PROPERTIES})
endfunction()
