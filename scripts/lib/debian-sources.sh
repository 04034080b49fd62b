# Debian's sources and packages fetched with apt lists of their own, so that the machine's apt
# setup stays as it was. Sourced after common.sh.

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
