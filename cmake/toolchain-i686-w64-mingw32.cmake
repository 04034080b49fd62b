# i686 Windows build: the shipping build, run under Wine's 32-bit loader.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR X86)
set(MINGW_TRIPLET i686-w64-mingw32)
# SSE2, which every x86 processor since 2003 has and current Windows requires: floating point in
# SSE registers instead of the x87 stack, which is slow and rounds differently.
set(MINGW_TARGET_FLAGS "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
