# The Windows builds: clang and lld from Debian, on Debian's mingw-w64 headers and C runtime, with
# a C++ runtime built by the same clang (libc++, libc++abi and libunwind: scripts/lib/cxx-runtime.sh
# builds it into MINGW_CXX_RUNTIME). g++'s libstdc++ cannot be linked in: on i686 clang passes an
# empty class argument (an iterator tag, an allocator) as nothing where g++ gives it a stack slot,
# so template functions that both compilers instantiate pop different amounts and the programs
# crash once the linker keeps the other compiler's copy. clang writes CodeView beside DWARF, and
# lld gathers it into a program database (.pdb) next to every image, which is what the debugging
# library of Windows reads for names, lines and variables.
set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET ${MINGW_TRIPLET})
set(CMAKE_CXX_COMPILER_TARGET ${MINGW_TRIPLET})
# The unwinder of the C++ runtime has assembly sources.
set(CMAKE_ASM_COMPILER clang-16)
set(CMAKE_ASM_COMPILER_TARGET ${MINGW_TRIPLET})
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
# Copies images without their DWARF, so that only the program database can name their code (Wine
# does not find the program database of a copy that binutils' objcopy made).
set(MINGW_OBJCOPY llvm-objcopy-16)

# clang looks for g++'s support library (libgcc: compiler builtins) in lib/gcc/<triplet>/<version>
# of its sysroot and does not take Debian's "12-posix" for a version: a sysroot of links in the
# build folder shows it as "12".
file(GLOB MINGW_GCC_FOLDERS LIST_DIRECTORIES true /usr/lib/gcc/${MINGW_TRIPLET}/*-posix)
if(NOT MINGW_GCC_FOLDERS)
  string(REGEX REPLACE "-.*" "" MINGW_PROCESSOR ${MINGW_TRIPLET})
  string(REPLACE "_" "-" MINGW_PROCESSOR ${MINGW_PROCESSOR})
  message(FATAL_ERROR "/usr/lib/gcc/${MINGW_TRIPLET}/*-posix is missing: install the Debian "
                      "package g++-mingw-w64-${MINGW_PROCESSOR}-posix")
endif()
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
# The crash report finds a frame's variables from the frame's frame pointer: without one clang
# places them from the stack pointer, and Wine's debugging library does not tell which.
set(MINGW_DEBUG_FLAGS "-gcodeview -fstandalone-debug -fno-omit-frame-pointer")
set(CMAKE_C_FLAGS_INIT "${MINGW_DEBUG_FLAGS} ${MINGW_TARGET_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${MINGW_DEBUG_FLAGS} ${MINGW_TARGET_FLAGS}")
# The program database is named after the image and sits beside it; the image names it without
# the build's path, so that the symbol search path finds it wherever the game folder is.
set(MINGW_LINK_FLAGS "-fuse-ld=lld-16 -Wl,--pdb= -Wl,--Xlink=-pdbaltpath:%_PDB%")

# The C++ runtime's headers come before the C library's (libc++ wraps them), and its static
# library is what -stdlib=libc++ links. The runtime's own build sets MINGW_CXX_RUNTIME to OFF.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_CXX_RUNTIME)
if(MINGW_CXX_RUNTIME)
  if(NOT EXISTS ${MINGW_CXX_RUNTIME}/lib/libc++.a)
    message(FATAL_ERROR
            "No C++ runtime in ${MINGW_CXX_RUNTIME}: scripts/lib/cxx-runtime.sh builds it")
  endif()
  # Its ABI library is linked in, not imported from a DLL.
  string(APPEND CMAKE_CXX_FLAGS_INIT " -nostdinc++ -isystem ${MINGW_CXX_RUNTIME}/include/c++/v1"
                                     " -D_LIBCXXABI_DISABLE_VISIBILITY_ANNOTATIONS")
  string(APPEND MINGW_LINK_FLAGS " -stdlib=libc++ -L${MINGW_CXX_RUNTIME}/lib")
elseif(NOT DEFINED MINGW_CXX_RUNTIME)
  message(FATAL_ERROR "MINGW_CXX_RUNTIME is not set: the folder of the C++ runtime that "
                      "scripts/lib/cxx-runtime.sh builds for ${MINGW_TRIPLET}")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT ${MINGW_LINK_FLAGS})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${MINGW_LINK_FLAGS})
set(CMAKE_MODULE_LINKER_FLAGS_INIT ${MINGW_LINK_FLAGS})

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
