# How this machine runs the i686 build: natively, or where it runs no 32-bit code, emulated:
# Wine's 32-bit loader, itself a 32-bit Linux program, then runs under qemu-user. Sourced after
# common.sh and debian-sources.sh.

# qemu-user 10 from Debian's backports: Debian 12's own qemu (7.2) moves the fixed mappings that
# Wine's loader reserves. Only its qemu-i386 is kept (a static program), unpacked, not
# installed: the package would replace the machine's other qemu packages.
QEMU_I386="$BUILD_ROOT/qemu/qemu-i386"

# The kernel's binfmt_misc entry that hands every 32-bit x86 ELF program (executable or shared
# object) to qemu-i386. With F the kernel opens qemu-i386 when the entry is made, not at each
# start.
qemu_binfmt_entry() {
  local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  printf ':qemu-i386:M::%s:%s:%s:F' "$magic" "$mask" "$QEMU_I386"
}

# Whether this machine starts 32-bit programs at all: Wine's 32-bit loader is a 32-bit Linux
# program, and some kernels and virtual machines run no 32-bit code.
can_run_32bit() {
  /usr/lib/wine/wine --version >/dev/null 2>&1
}

# win32_route: how this machine runs the i686 build: "native", "emulated" (by qemu-user) or
# "none". GAME_WIN32_ROUTE=emulated takes the emulated route where both would work.
win32_route() {
  case "${GAME_WIN32_ROUTE:-}" in
    "") if can_run_32bit; then echo native; return 0; fi ;;
    emulated) ;;
    *) log "GAME_WIN32_ROUTE is either emulated or unset, not \"$GAME_WIN32_ROUTE\"" >&2
       return 2 ;;
  esac
  if namespace_has_binfmt; then echo emulated; else echo none; fi
}

# Whether this kernel gives a user namespace a binfmt_misc of its own (Linux 6.7 and later), so
# that the entry for qemu-i386 stays inside one run.
namespace_has_binfmt() {
  unshare --user --map-root-user --mount \
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc >/dev/null 2>&1
}

# Fetches qemu-user from the backports of this machine's release and keeps its qemu-i386 as
# QEMU_I386 (once).
fetch_qemu_user() {
  [ -x "$QEMU_I386" ] && return 0
  log "fetching qemu-user from Debian's $DEBIAN_RELEASE-backports (once)"
  local work
  work=$(mktemp -d)
  private_apt "$work" deb "$DEBIAN_RELEASE-backports"
  (cd "$work" && apt-get "${PRIVATE_APT[@]}" download -qq qemu-user)
  mkdir -p "$work/unpacked" "$(dirname "$QEMU_I386")"
  dpkg-deb --fsys-tarfile "$work"/qemu-user_*.deb |
    tar -x -C "$work/unpacked" ./usr/bin/qemu-i386
  mv "$work/unpacked/usr/bin/qemu-i386" "$QEMU_I386"
  rm -rf "$work"
}

# run_emulated COMMAND...: runs COMMAND, the part of a command that starts 32-bit programs, in
# a user and mount namespace of its own whose binfmt_misc hands 32-bit programs to qemu-i386,
# and says so. Wine starts every 32-bit process (wineboot's set-up of syswow64, rundll32, a
# program that a program starts) by executing its 32-bit loader again, so the kernel itself has
# to pass them on; the entry goes with the namespace, and nothing outside it sees it. 64-bit
# programs (the wineserver that serves the emulated processes, wine64's, Xvfb) run natively.
run_emulated() {
  fetch_qemu_user
  local version
  version=$("$QEMU_I386" --version | sed -n 's/^qemu-i386 version \([^ ]*\).*/\1/p')
  log "win32: emulated by qemu-user $version ($QEMU_I386)"
  # GAME_WIN32_EMULATOR tells the crash tests to expect the code that a trap arrives as here.
  GAME_WIN32_EMULATOR="$QEMU_I386" unshare --user --map-root-user --mount -- bash -c '
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc &&
      printf %s "$1" >/proc/sys/fs/binfmt_misc/register && shift && exec "$@"' \
    run_emulated "$(qemu_binfmt_entry)" "$@"
}
