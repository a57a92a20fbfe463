#!/usr/bin/env bash
# Uses the Windows build of the library as a Windows developer does: installs the DLL,
# its import library, headers and CMake package into a fresh prefix, cross-builds the
# example application against that prefix alone with find_package(VantrelWidgets 2.0),
# checks that it imports the DLL, and runs its self-check under Wine beside the installed
# DLL (Windows loads a program's DLLs from its own folder first). The example's Quit
# button wears the first style of the build's Glass theme, copied beside the program.
#
#   buildexample.sh BUILD-DIR EXAMPLE-DIR TOOLCHAIN-FILE EMULATOR
set -euo pipefail
build=$(realpath "$1")
example=$(realpath "$2")
toolchain=$(realpath "$3")
emulator=$4
theme=$build/app/themes/Glass.xbn
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

for component in libraries development; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
for file in bin/VantrelWidgets.dll lib/VantrelWidgets.dll.a include/VantrelWidgets/ctlbutton.h \
            lib/cmake/VantrelWidgets/VantrelWidgetsConfig.cmake \
            lib/cmake/VantrelWidgets/VantrelWidgetsConfigVersion.cmake; do
  [ -e "$prefix/$file" ] || { echo "the installation lacks $file" >&2; exit 1; }
done
# Text files only: the DLL's debugging information names its sources, as it should.
if grep -rlI "$build\|$(dirname "$example")" "$prefix" >/dev/null; then
  echo "the installed files name the build or source tree:" >&2
  grep -rlI "$build\|$(dirname "$example")" "$prefix" >&2
  exit 1
fi

# The example is copied out of the source tree, so nothing can find its way back there.
# A cross build searches packages only under its root paths: Qt's toolchain file adds a
# prefix to them that QT_ADDITIONAL_PACKAGES_PREFIX_PATH names.
cp -r "$example" "$work/source"
cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/build" -j 2 >/dev/null
program=$work/build/skinnedform.exe
imports=$(x86_64-w64-mingw32-objdump -p "$program")
grep -q "DLL Name: VantrelWidgets.dll" <<<"$imports" || {
  echo "the example does not import VantrelWidgets.dll:" >&2
  grep "DLL Name" <<<"$imports" >&2
  exit 1
}
cp "$program" "$theme" "$prefix/bin/"
cd "$prefix/bin"
QT_QPA_PLATFORM=offscreen "$emulator" skinnedform.exe --self-check Glass.xbn
echo "the example built against the installed VantrelWidgets.dll passes its self-check"
