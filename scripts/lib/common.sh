# Shared by the README's commands: packages, builds and the private Wine session.
# Sourced, not run.

REPO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# GAME_BUILD_ROOT lets a second work tree keep its builds apart.
BUILD_ROOT="${GAME_BUILD_ROOT:-$REPO_ROOT/build}"

# libgl1-mesa-dri: Direct3D 9 under Wine draws through Mesa's software OpenGL.
# clang-16 and lld-16 build the Windows targets on the runtime of g++-mingw-w64's POSIX variant;
# llvm-16 has the objcopy that strips their DWARF for the crash report tests.
PACKAGES=(
  cmake ninja-build
  clang-16 lld-16 llvm-16 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine64 fonts-wine xvfb x11-utils imagemagick libgl1-mesa-dri
  libboost1.81-dev libutfcpp-dev googletest python3
  clang libclang-rt-14-dev libbenchmark-dev libpugixml-dev libtinyxml2-dev
)

log() { printf '==> %s\n' "$*"; }

# Installs whatever of PACKAGES is missing (fonts-wine before any prefix exists).
install_packages() {
  local missing=()
  local package
  for package in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
}

# build_target TARGET TOOLCHAIN: configures and builds build/TARGET.
build_target() {
  local target=$1 toolchain=$2
  log "building $target"
  cmake -S "$REPO_ROOT" -B "$BUILD_ROOT/$target" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$REPO_ROOT/cmake/$toolchain" >/dev/null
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

# The optimised host build for the benchmarks: the shipping compiler family, no sanitizers.
BENCH_BUILD="$BUILD_ROOT/bench"
build_bench() {
  log "building bench"
  cmake -S "$REPO_ROOT" -B "$BENCH_BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
    -DHOST_SANITIZE=OFF >/dev/null
  cmake --build "$BENCH_BUILD" --target xml_bench
}

# The private Wine session of the 64-bit build: its prefix, a persistent wineserver, and a
# private X server when there is no display. stop_wine_session ends only what was started here.
WINE_BUILD="$BUILD_ROOT/win64"
WINE_RUN="$WINE_BUILD/wine-run"
XVFB_PID=
WINESERVER_STARTED=

start_wine_session() {
  export WINEPREFIX="$WINE_BUILD/wine/prefix"
  mkdir -p "$WINE_BUILD/wine/home/Documents"
  if [ -z "${DISPLAY:-}" ]; then
    local fifo display
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    read -r display <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":$display"
    log "private X server on $DISPLAY"
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    log "creating the Wine prefix (once)"
    "$WINE_RUN" wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  # Wine draws caption buttons with Marlett, which it finds only in the prefix's own fonts.
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  [ -f "$fonts/marlett.ttf" ] || cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
  # A wineserver already serving this prefix is someone else's: use it, leave it running.
  if wineserver -p 2>/dev/null; then
    WINESERVER_STARTED=1
  fi
  # The first program of a session starts Wine's background processes, which inherit its
  # output: start them here, detached, so no test's output pipe is held open by them.
  "$WINE_RUN" cmd /c exit </dev/null >/dev/null 2>&1
  trap stop_wine_session EXIT
}

stop_wine_session() {
  if [ -n "$WINESERVER_STARTED" ]; then
    WINEPREFIX="$WINE_BUILD/wine/prefix" wineserver -k 2>/dev/null || true
    WINESERVER_STARTED=
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
