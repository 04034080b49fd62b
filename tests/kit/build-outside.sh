#!/bin/sh
# Builds as a team outside the game does, against the kit of one build only: installs the kit
# of BUILD into a temporary folder, copies the two samples that the kit carries and the small
# module in OutsideModule/ there, builds each with the build's TOOLCHAIN file and C++ runtime
# (CXX_RUNTIME), and the libraries in PlatformLibraries/ with the platform compiler's toolchain
# (PlatformToolchain/) of the same width. Leaves in RESULTS what the tests run: the samples'
# GameModule.dll and RendererD3D.dll, the small module as outside/GameModule.dll, the platform
# compiler's GameModule.dll and RendererD3D.dll in platform/, and the sample data in data/.
#   build-outside.sh BUILD TOOLCHAIN CXX_RUNTIME SOURCE RESULTS
#   (SOURCE: the project's source folder)
set -eu
build=$1 toolchain=$2 runtime=$3 source=$4 results=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Compiler caches see the same sources at a new place on every run.
export CCACHE_BASEDIR="$work" CCACHE_NOHASHDIR=1

cmake --install "$build" --prefix "$work/kit" >/dev/null
mkdir -p "$work/source"
cp -R "$work/kit/samples/GameModule" "$work/kit/samples/RendererD3D" \
  "$source/tests/kit/OutsideModule" "$source/tests/kit/KitHeadersAlone.cmake" "$work/source/"
for project in GameModule RendererD3D OutsideModule; do
  cmake -S "$work/source/$project" -B "$work/build/$project" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DMINGW_CXX_RUNTIME="$runtime" \
    -DGameKit_DIR="$work/kit/lib/cmake/GameKit" >/dev/null
  cmake --build "$work/build/$project"
done

case $(basename "$toolchain") in
  *i686*) platform_toolchain=toolchain-i686-pc-windows-msvc.cmake ;;
  *) platform_toolchain=toolchain-x86_64-pc-windows-msvc.cmake ;;
esac
cp -R "$source/tests/kit/PlatformLibraries" "$source/tests/kit/PlatformToolchain" "$work/source/"
cmake -S "$work/source/PlatformLibraries" -B "$work/build/PlatformLibraries" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_TOOLCHAIN_FILE="$work/source/PlatformToolchain/$platform_toolchain" \
  -DGameKit_DIR="$work/kit/lib/cmake/GameKit" >/dev/null
cmake --build "$work/build/PlatformLibraries"

rm -rf "$results"
mkdir -p "$results/outside" "$results/platform" "$results/data"
cp "$work/build/GameModule/GameModule.dll" "$work/build/RendererD3D/RendererD3D.dll" "$results/"
cp "$work/build/OutsideModule/GameModule.dll" "$results/outside/"
cp "$work/build/PlatformLibraries/module/GameModule.dll" \
  "$work/build/PlatformLibraries/renderer/RendererD3D.dll" "$results/platform/"
cp "$source/samples/data/config.xml" "$source/samples/data/game.xml" \
  "$source/samples/data/profiles.xml" "$results/data/"
