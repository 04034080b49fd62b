#!/bin/sh
# Packs the archives of BUILD as ./scripts/package does (its target "archives") and unpacks each
# into RESULTS, where the tests read them.
#   unpack-archives.sh BUILD RESULTS
set -eu
build=$1 results=$2

cmake --build "$build" --target archives
rm -rf "$results"
mkdir -p "$results"
for archive in "$build"/archives/*.zip; do
  (cd "$results" && cmake -E tar xf "$archive")
done
