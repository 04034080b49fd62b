# Shared by the README's commands: packages, builds and the private Wine session.
# Sourced, not run.

REPO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# GAME_BUILD_ROOT lets a second work tree keep its builds apart.
BUILD_ROOT="${GAME_BUILD_ROOT:-$REPO_ROOT/build}"

# lldb-16 reads the players' minidumps for ./scripts/stackwalk, through its Python module
# (python3-lldb-16), which loads liblldb through the link that liblldb-16-dev holds.
STACKWALK_PACKAGES=(lldb-16 python3-lldb-16 liblldb-16-dev)

# libgl1-mesa-dri: Direct3D 9 under Wine draws through Mesa's software OpenGL.
# wine32:i386: the 32-bit loader that runs the i686 build (in a 64-bit prefix).
# clang-16 and lld-16 build the Windows targets on the runtime of g++-mingw-w64's POSIX variant;
# llvm-16 has the objcopy that strips their DWARF for the crash report tests.
# clang-tools-14 has clang-cl, the cl-style driver that builds the kit's test libraries in the
# platform compiler's C++ ABI; they share only that ABI with the programs, so its version is free.
PACKAGES=(
  cmake ninja-build
  clang-16 lld-16 llvm-16 clang-tools-14 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine64 wine32:i386 fonts-wine xvfb x11-utils imagemagick libgl1-mesa-dri
  libboost1.81-dev libutfcpp-dev googletest python3 "${STACKWALK_PACKAGES[@]}"
  clang libclang-rt-14-dev libbenchmark-dev libpugixml-dev libtinyxml2-dev
)

log() { printf '==> %s\n' "$*"; }

source "$REPO_ROOT/scripts/lib/cxx-runtime.sh"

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
  # Packages of another architecture (wine32:i386) need it known before the update.
  local architecture
  for package in "${missing[@]}"; do
    [[ $package == *:* ]] || continue
    architecture=${package##*:}
    dpkg --print-foreign-architectures | grep -qx "$architecture" ||
      dpkg --add-architecture "$architecture"
  done
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
}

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

# The release of this machine (its codename), and the Debian mirror its apt takes it from.
DEBIAN_RELEASE=$(. /etc/os-release && echo "$VERSION_CODENAME")
debian_mirror() {
  apt-get indextargets --no-release-info --format '$(SITE)' "Release: $DEBIAN_RELEASE" |
    head -n 1
}

# private_apt WORK TYPE SUITE: sets PRIVATE_APT to apt-get options for one entry of their own
# (TYPE "deb" or "deb-src": SUITE's main component on the machine's own mirror), with lists and
# cache under WORK, and fetches its lists, so that the machine's sources and package lists stay
# as they were. The sandbox user of apt cannot reach WORK, a folder of root's own.
PRIVATE_APT=()
private_apt() {
  local work=$1 type=$2 suite=$3 mirror
  mirror=$(debian_mirror)
  if [ -z "$mirror" ]; then
    log "this machine's apt sources name no Debian mirror for $DEBIAN_RELEASE"
    return 1
  fi
  mkdir -p "$work/sources" "$work/lists/partial" "$work/cache"
  printf '%s\n' "Types: $type" "URIs: $mirror" "Suites: $suite" "Components: main" \
    "Architectures: $(dpkg --print-architecture)" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" >"$work/sources/private.sources"
  PRIVATE_APT=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/sources"
               -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
               -o "APT::Sandbox::User=root")
  apt-get "${PRIVATE_APT[@]}" update -qq
}

# fetch_debian_source PACKAGE DEST: Debian's source of PACKAGE, unpacked into DEST (once).
# Without source entries in the machine's apt, this call alone gets one (private_apt).
fetch_debian_source() {
  local package=$1 dest=$2
  [ -d "$dest" ] && return 0
  log "fetching Debian's source of $package"
  local work
  work=$(mktemp -d)
  local options=()
  if ! apt-get source --print-uris "$package" >/dev/null 2>&1; then
    private_apt "$work" deb-src "$DEBIAN_RELEASE"
    options=("${PRIVATE_APT[@]}")
  fi
  mkdir -p "$work/unpacked" "$(dirname "$dest")"
  (cd "$work/unpacked" && apt-get "${options[@]}" source -qq "$package" >/dev/null 2>&1)
  mv "$work/unpacked/$package"-*/ "$dest"
  rm -rf "$work"
}

# The optimised host build for the benchmarks: the shipping compiler family, no sanitizers.
# Among the peers is pugixml in its wide-character mode, which Debian does not ship: it is
# built from Debian's source.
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

# Whether this machine starts 32-bit programs at all: Wine's 32-bit loader is a 32-bit Linux
# program, and some kernels and virtual machines run no 32-bit code.
can_run_32bit() {
  /usr/lib/wine/wine --version >/dev/null 2>&1
}

# A private X server for the whole script when there is no display; stop_display ends it.
XVFB_PID=

start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local fifo display
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$display"
  log "private X server on $DISPLAY"
}

stop_display() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    unset DISPLAY
  fi
}

# The private Wine session of one Windows build, TARGET being win32 or win64: the build's
# prefix and home, a persistent wineserver, and the display. Its generated wine-run starts the
# build's programs with the loader of their width (WoW64 for win32: a 64-bit prefix either way).
# stop_wine_session ends only what was started here.
WINE_BUILD=
WINE_RUN=
WINESERVER_STARTED=

start_wine_session() {
  trap stop_sessions EXIT
  WINE_BUILD="$BUILD_ROOT/$1"
  WINE_RUN="$WINE_BUILD/wine-run"
  export WINEPREFIX="$WINE_BUILD/wine/prefix"
  mkdir -p "$WINE_BUILD/wine/home/Documents"
  start_display
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    log "creating the Wine prefix of $1 (once)"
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
  switch_off_crash_debugger
}

# A crash that no handler takes starts the debugger named under AeDebug, which waits for a
# person (under the 32-bit loader it never ends), and a 32-bit program reads the registry's
# 32-bit view. The prefix names no debugger in either view and keeps Wine's crash dialog shut,
# so a crashed program ends. Done once per prefix.
switch_off_crash_debugger() {
  local done_mark="$WINEPREFIX/.no-crash-debugger" view
  [ -f "$done_mark" ] && return 0
  # Wine's drive Z: is the Unix root.
  local settings="$REPO_ROOT/scripts/lib/no-crash-debugger.reg"
  settings="Z:${settings//\//\\}"
  for view in 32 64; do
    "$WINE_RUN" reg import "$settings" "/reg:$view" >/dev/null 2>&1 ||
      { log "could not switch off the crash debugger in $WINEPREFIX"; return 1; }
  done
  touch "$done_mark"
}

stop_wine_session() {
  if [ -n "$WINESERVER_STARTED" ]; then
    WINEPREFIX="$WINE_BUILD/wine/prefix" wineserver -k 2>/dev/null || true
    WINESERVER_STARTED=
  fi
}

stop_sessions() {
  stop_wine_session
  stop_display
}

source "$REPO_ROOT/scripts/lib/emulation.sh"
