# The Windows builds: clang and lld from Debian, on Debian's mingw-w64 headers and the POSIX-threads
# variant of its g++ runtime (the win32-threads variant lacks std::mutex). clang writes CodeView
# beside DWARF, and lld gathers it into a program database (.pdb) next to every image, which is
# what the debugging library of Windows reads for names, lines and variables.
set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET ${MINGW_TRIPLET})
set(CMAKE_CXX_COMPILER_TARGET ${MINGW_TRIPLET})
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
# Copies images without their DWARF, so that only the program database can name their code (Wine
# does not find the program database of a copy that binutils' objcopy made).
set(MINGW_OBJCOPY llvm-objcopy-16)

# clang looks for the g++ runtime in lib/gcc/<triplet>/<version> of its sysroot and does not take
# Debian's "12-posix" for a version: a sysroot of links in the build folder shows it as "12".
file(GLOB MINGW_GCC_FOLDERS LIST_DIRECTORIES true /usr/lib/gcc/${MINGW_TRIPLET}/*-posix)
list(GET MINGW_GCC_FOLDERS 0 MINGW_GCC_FOLDER)
get_filename_component(MINGW_GCC_VERSION ${MINGW_GCC_FOLDER} NAME)
string(REPLACE "-posix" "" MINGW_GCC_VERSION ${MINGW_GCC_VERSION})
set(MINGW_SYSROOT ${CMAKE_BINARY_DIR}/mingw-sysroot)
file(MAKE_DIRECTORY ${MINGW_SYSROOT}/lib/gcc/${MINGW_TRIPLET})
file(CREATE_LINK ${MINGW_GCC_FOLDER}
     ${MINGW_SYSROOT}/lib/gcc/${MINGW_TRIPLET}/${MINGW_GCC_VERSION} SYMBOLIC)
file(CREATE_LINK /usr/${MINGW_TRIPLET} ${MINGW_SYSROOT}/${MINGW_TRIPLET} SYMBOLIC)
set(CMAKE_SYSROOT ${MINGW_SYSROOT})

# -gcodeview next to the build's DWARF: the image keeps DWARF for Wine's debugging library and
# the program database serves Windows'. Without -fstandalone-debug the library types that our
# code only uses (std::basic_string) have no size in the program database.
# clang keeps thread_local in the system's native slots where the g++ runtime emulates them:
# code that shares the runtime's thread_local variables (std::call_once) does not link.
# The crash report finds a frame's variables from the frame's frame pointer: without one clang
# places them from the stack pointer, and Wine's debugging library does not tell which.
set(MINGW_DEBUG_FLAGS "-gcodeview -fstandalone-debug -fno-omit-frame-pointer")
set(CMAKE_C_FLAGS_INIT ${MINGW_DEBUG_FLAGS})
# g++ for this target compares type_info out of line, and its runtime defines that comparison:
# clang must not compile a second, inline one.
set(CMAKE_CXX_FLAGS_INIT
    "${MINGW_DEBUG_FLAGS} -D__GXX_TYPEINFO_EQUALITY_INLINE=0 -D__GXX_MERGED_TYPEINFO_NAMES=0")
# The program database is named after the image and sits beside it; the image names it without
# the build's path, so that the symbol search path finds it wherever the game folder is.
# The static g++ runtime needs its threads library, which the g++ driver adds by itself and clang
# only with -pthread.
set(MINGW_LINK_FLAGS "-fuse-ld=lld-16 -pthread -Wl,--pdb= -Wl,--Xlink=-pdbaltpath:%_PDB%")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${MINGW_LINK_FLAGS})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${MINGW_LINK_FLAGS})
set(CMAKE_MODULE_LINKER_FLAGS_INIT ${MINGW_LINK_FLAGS})

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
