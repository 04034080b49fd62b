# Where the repository, the builds and these helpers are, and the scripts' log line. Sourced
# first by every script, before the other parts of scripts/lib/ it needs.

REPO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
SCRIPTS_LIB="$REPO_ROOT/scripts/lib"
# GAME_BUILD_ROOT lets a second work tree keep its builds apart.
BUILD_ROOT="${GAME_BUILD_ROOT:-$REPO_ROOT/build}"

log() { printf '==> %s\n' "$*"; }
