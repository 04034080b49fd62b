# The builds: both Windows targets, the host build with the sanitizers and the benchmarks' build.
# Sourced after common.sh, debian-sources.sh and cxx-runtime.sh.

# build_target TARGET TOOLCHAIN: configures and builds build/TARGET, and first the C++ runtime of
# its triplet (toolchain-TRIPLET.cmake).
build_target() {
  local target=$1 toolchain=$2
  local triplet=${toolchain#toolchain-}
  triplet=${triplet%.cmake}
  build_cxx_runtime "$triplet" "$toolchain"
  log "building $target"
  cmake -S "$REPO_ROOT" -B "$BUILD_ROOT/$target" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$REPO_ROOT/cmake/$toolchain" \
    -DMINGW_CXX_RUNTIME="$(cxx_runtime_folder "$triplet")" >/dev/null
  cmake --build "$BUILD_ROOT/$target"
}

build_windows() {
  build_target win32 toolchain-i686-w64-mingw32.cmake
  build_target win64 toolchain-x86_64-w64-mingw32.cmake
}

# The host build of the portable core: clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# the unit tests and the fuzz targets. FUZZ_SECONDS is each fuzz target's time in the tests.
HOST_BUILD="$BUILD_ROOT/host"
build_host() {
  local seconds=${FUZZ_SECONDS:-10}
  [ -n "${CI:-}" ] && seconds=${FUZZ_SECONDS:-60}
  log "building host (sanitizers, fuzz targets for ${seconds}s each)"
  cmake -S "$REPO_ROOT" -B "$HOST_BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DHOST_SANITIZE=ON -DFUZZ_SECONDS="$seconds" >/dev/null
  cmake --build "$HOST_BUILD"
}

# The optimised host build for the benchmarks: GCC, which built the peers that Debian ships, and
# no sanitizers. Among the peers is pugixml in its wide-character mode, which Debian does not
# ship: it is built from Debian's source.
BENCH_BUILD="$BUILD_ROOT/bench"
build_bench() {
  local pugixml_source="$BENCH_BUILD/peers/pugixml"
  fetch_debian_source pugixml "$pugixml_source"
  log "building bench"
  cmake -S "$REPO_ROOT" -B "$BENCH_BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
    -DHOST_SANITIZE=OFF -DPUGIXML_SOURCE_DIR="$pugixml_source" >/dev/null
  cmake --build "$BENCH_BUILD" --target xml_bench
}
