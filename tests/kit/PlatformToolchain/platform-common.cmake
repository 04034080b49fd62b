# A stand-in for the platform compiler's own toolchain, for building libraries the way the teams
# outside build them: clang in the platform's C++ ABI behind its cl-style driver, and lld-link,
# with the command lines of the platform's tools. This machine has neither the platform's SDK
# nor its C and C++ runtimes, so:
# - include/ holds a stand-in windows.h with the few declarations the test libraries use;
# - the import libraries are mingw-w64's, under the names the platform's linker looks for;
# - nothing links a runtime: /Zl keeps the default libraries' names out of the objects, /GS- the
#   stack cookie's checks, /GR- the runtime's type information; libraries bring their own entry
#   point, allocation and pure-call trap.
set(CMAKE_SYSTEM_NAME Windows)
find_program(PLATFORM_CL NAMES clang-cl-16 clang-cl-14 clang-cl REQUIRED)
find_program(PLATFORM_LINK NAMES lld-link-16 lld-link REQUIRED)
find_program(PLATFORM_LIB NAMES llvm-lib-16 llvm-lib REQUIRED)
set(CMAKE_C_COMPILER ${PLATFORM_CL})
set(CMAKE_CXX_COMPILER ${PLATFORM_CL})
set(CMAKE_C_COMPILER_TARGET ${PLATFORM_TRIPLET})
set(CMAKE_CXX_COMPILER_TARGET ${PLATFORM_TRIPLET})
set(CMAKE_LINKER ${PLATFORM_LINK})
set(CMAKE_AR ${PLATFORM_LIB})
# Without a runtime no program links: the compiler checks build a static library instead.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# The compiler's flags replace CMake's defaults for the platform (platform-flags.cmake), which
# ask for the runtime's exceptions, type information and checks; no runtime library is chosen.
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/platform-flags.cmake)
set(CMAKE_MSVC_RUNTIME_LIBRARY "")

# The system's import library that the test libraries use, under the platform's name
# (kernel32.lib), in the build folder.
set(PLATFORM_LIBRARY_NAMES ${CMAKE_BINARY_DIR}/platform-libraries)
file(MAKE_DIRECTORY ${PLATFORM_LIBRARY_NAMES})
file(CREATE_LINK ${PLATFORM_IMPORT_LIBRARIES}/libkernel32.a ${PLATFORM_LIBRARY_NAMES}/kernel32.lib
     SYMBOLIC)
# Only what a project names is linked; the platform module's default list names libraries that
# are not here.
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "/NODEFAULTLIB /MANIFEST:NO /LIBPATH:${PLATFORM_LIBRARY_NAMES}")
