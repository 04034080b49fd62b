# The Debian packages that the commands need. Sourced after common.sh.

# lldb-16 reads the players' minidumps for ./scripts/stackwalk, through its Python module
# (python3-lldb-16), which loads liblldb through the link that liblldb-16-dev holds.
STACKWALK_PACKAGES=(lldb-16 python3-lldb-16 liblldb-16-dev)

# libgl1-mesa-dri: Direct3D 9 under Wine draws through Mesa's software OpenGL.
# wine32:i386: the 32-bit loader that runs the i686 build (in a 64-bit prefix).
# clang-16 and lld-16 build the Windows targets on the runtime of g++-mingw-w64's POSIX variant;
# llvm-16 has the objcopy that strips their DWARF for the crash report tests.
# clang-tools-14 has clang-cl, the cl-style driver that builds the kit's test libraries in the
# platform compiler's C++ ABI; they share only that ABI with the programs, so its version is free.
# clang-format-14 checks the sources' layout: another version lays them out otherwise.
PACKAGES=(
  cmake ninja-build
  clang-16 lld-16 llvm-16 clang-tools-14 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine64 wine32:i386 fonts-wine xvfb x11-utils imagemagick libgl1-mesa-dri
  libboost1.81-dev libutfcpp-dev googletest python3 "${STACKWALK_PACKAGES[@]}" clang-format-14
  clang libclang-rt-14-dev libbenchmark-dev libpugixml-dev libtinyxml2-dev
)

# install_packages [PACKAGE...]: installs whatever of PACKAGES and the PACKAGEs is missing
# (fonts-wine before any prefix exists).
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
