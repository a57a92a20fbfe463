#!/usr/bin/env bash
# Uses the Windows build of the library as a Windows developer does: installs the DLL,
# its import library, headers and CMake package into a fresh prefix, cross-builds the
# example application against that prefix alone, checks that it imports the DLL, and runs
# its self-check beside the installed DLL (Windows loads a program's DLLs from its own
# folder first) under Wine.
#
#   buildexample.sh BUILD-DIR EXAMPLE-DIR TOOLCHAIN-FILE EMULATOR
set -euo pipefail
build=$(realpath "$1")
example=$(realpath "$2")
toolchain=$(realpath "$3")
emulator=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

for component in libraries development; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
for file in bin/VantrelWidgets.dll lib/VantrelWidgets.dll.a include/VantrelWidgets/ctlbutton.h \
            lib/cmake/VantrelWidgets/VantrelWidgetsConfig.cmake; do
  [ -e "$prefix/$file" ] || { echo "the installation lacks $file" >&2; exit 1; }
done

cp -r "$example" "$work/source"
cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DVantrelWidgets_DIR="$prefix/lib/cmake/VantrelWidgets" \
      >/dev/null
cmake --build "$work/build" -j 2 >/dev/null
program=$work/build/skinnedform.exe
imports=$(x86_64-w64-mingw32-objdump -p "$program")
grep -q "DLL Name: VantrelWidgets.dll" <<<"$imports" || {
  echo "the example does not import VantrelWidgets.dll:" >&2
  grep "DLL Name" <<<"$imports" >&2
  exit 1
}
cp "$program" "$prefix/bin/"
QT_QPA_PLATFORM=offscreen "$emulator" "$prefix/bin/skinnedform.exe" --self-check
echo "the example built against the installed VantrelWidgets.dll passes its self-check"
