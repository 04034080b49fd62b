# The C++ runtime of the Windows builds: LLVM's libc++, libc++abi and libunwind, compiled by the
# same clang as the programs from Debian's LLVM source and linked statically into every image
# (cmake/mingw-common.cmake says why no g++ runtime may be). Built once per target and kept in
# the build folder. Sourced after common.sh and debian-sources.sh.

CXX_RUNTIME_ROOT="$BUILD_ROOT/cxx-runtime"
# The LLVM source package whose version matches the compiler.
CXX_RUNTIME_PACKAGE=llvm-toolchain-16

# cxx_runtime_folder TRIPLET: where the runtime of TRIPLET is installed.
cxx_runtime_folder() {
  printf '%s\n' "$CXX_RUNTIME_ROOT/$1"
}

# Unpacks the runtimes' parts of Debian's LLVM source (its upstream tarball: only about a tenth
# of it is needed, and Debian's patches concern the packaging of LLVM itself).
fetch_cxx_runtime_source() {
  local source="$CXX_RUNTIME_ROOT/source"
  [ -d "$source/runtimes" ] && return 0
  log "fetching Debian's source of $CXX_RUNTIME_PACKAGE for the C++ runtime (once)"
  local work
  work=$(mktemp -d)
  private_apt "$work" deb-src "$DEBIAN_RELEASE"
  # apt's errors stay visible: without the source nothing can be built.
  (cd "$work" && apt-get "${PRIVATE_APT[@]}" source --download-only -qq "$CXX_RUNTIME_PACKAGE" \
    >/dev/null)
  local tarball top
  tarball=$(ls "$work"/*.orig.tar.xz)
  top=$(basename "$tarball" .orig.tar.xz)
  tar -xf "$tarball" -C "$work" \
    "$top/libcxx" "$top/libcxxabi" "$top/libunwind" "$top/runtimes" "$top/cmake" \
    "$top/llvm/cmake" "$top/llvm/utils" "$top/third-party"
  rm -rf "$source"
  mkdir -p "$CXX_RUNTIME_ROOT"
  mv "$work/$top" "$source"
  rm -rf "$work"
}

# build_cxx_runtime TRIPLET TOOLCHAIN: builds and installs the runtime of TRIPLET with the
# programs' own toolchain file (optimised, with debugging information so that crash reports walk
# through its frames), unless it is there already.
build_cxx_runtime() {
  local triplet=$1 toolchain=$2
  local prefix
  prefix=$(cxx_runtime_folder "$triplet")
  [ -f "$prefix/lib/libc++.a" ] && return 0
  fetch_cxx_runtime_source
  local source="$CXX_RUNTIME_ROOT/source" build="$CXX_RUNTIME_ROOT/build-$triplet"
  log "building the C++ runtime for $triplet (once)"
  local options=()
  local library
  for library in LIBCXX LIBCXXABI LIBUNWIND; do
    options+=(-D${library}_ENABLE_SHARED=OFF -D${library}_USE_COMPILER_RT=OFF
              -D${library}_INCLUDE_TESTS=OFF)
  done
  rm -rf "$build"
  cmake -S "$source/runtimes" -B "$build" -G Ninja \
    -C "$source/libcxx/cmake/caches/MinGW.cmake" \
    -DCMAKE_TOOLCHAIN_FILE="$REPO_ROOT/cmake/$toolchain" -DMINGW_CXX_RUNTIME=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_C_COMPILER_WORKS=ON -DCMAKE_CXX_COMPILER_WORKS=ON \
    -DLLVM_ENABLE_RUNTIMES="libunwind;libcxxabi;libcxx" -DLLVM_INCLUDE_TESTS=OFF \
    -DLLVM_INCLUDE_DOCS=OFF -DLIBCXX_INCLUDE_BENCHMARKS=OFF \
    -DLIBCXX_CXX_ABI=libcxxabi -DLIBCXXABI_USE_LLVM_UNWINDER=ON \
    -DLIBCXXABI_ENABLE_STATIC_UNWINDER=ON -DLIBCXX_ENABLE_STATIC_ABI_LIBRARY=ON \
    -DLIBCXX_HAS_WIN32_THREAD_API=ON -DLIBCXXABI_HAS_WIN32_THREAD_API=ON \
    "${options[@]}" >/dev/null
  cmake --build "$build" --target install >/dev/null
  rm -rf "$build"
}
