# The compiler's flags of the platform toolchain's stand-in, in place of CMake's defaults (read
# after them). /X: no include folder but the stand-in's, so that no header of this machine can
# stand in for a missing one; /imsvc makes it the system's.
set(_platform_flags "/DWIN32 /D_WINDOWS /X /imsvc ${CMAKE_CURRENT_LIST_DIR}/include /Zl /GS- /GR-")
foreach(language C CXX)
  set(CMAKE_${language}_FLAGS_INIT ${_platform_flags})
  set(CMAKE_${language}_FLAGS_DEBUG_INIT "/Zi /Ob0 /Od")
  set(CMAKE_${language}_FLAGS_RELEASE_INIT "/O2 /DNDEBUG")
endforeach()
unset(_platform_flags)
