# The platform compiler's toolchain for x86-64, as far as this machine has one (see
# platform-common.cmake).
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(PLATFORM_TRIPLET x86_64-pc-windows-msvc)
set(PLATFORM_IMPORT_LIBRARIES /usr/x86_64-w64-mingw32/lib)
include(${CMAKE_CURRENT_LIST_DIR}/platform-common.cmake)
