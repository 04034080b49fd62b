# The platform compiler's toolchain for 32-bit x86, as far as this machine has one (see
# platform-common.cmake).
set(CMAKE_SYSTEM_PROCESSOR X86)
set(PLATFORM_TRIPLET i686-pc-windows-msvc)
set(PLATFORM_IMPORT_LIBRARIES /usr/i686-w64-mingw32/lib)
include(${CMAKE_CURRENT_LIST_DIR}/platform-common.cmake)
# mingw-w64's import objects carry no mark of safe exception handlers, which the linker needs
# of every object to build the table of them.
string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " /SAFESEH:NO")
