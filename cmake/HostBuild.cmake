# The host build of the portable core (Linux): the unit tests and the fuzz targets under
# AddressSanitizer and UndefinedBehaviorSanitizer, or an optimised build for the benchmarks.
# The host's wchar_t is 32 bits: code that holds UTF-16 units in it must not assume its size.
option(HOST_SANITIZE "build under AddressSanitizer and UndefinedBehaviorSanitizer" ON)
set(FUZZ_SECONDS 10 CACHE STRING "how long each fuzz target runs in the tests")

if(HOST_SANITIZE)
  # Any report ends the program with a failure instead of printing and going on.
  set(HOST_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${HOST_SANITIZER_FLAGS} -O1)
  add_link_options(${HOST_SANITIZER_FLAGS})
  # With clang, everything carries the fuzzer's coverage counters, so that the fuzz targets
  # are guided through the libraries they drive.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(HOST_FUZZ ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
