#!/usr/bin/env bash
# Installs what is missing, builds, then starts the program ("run"), runs every
# test headless ("test") or builds the Debian packages from a release build ("package").
# "windows" cross-builds for Windows (Qt for Windows is built once and kept, see
# tools/windows/build-qt.sh), runs the tests under Wine and leaves the installer and the
# archives in build/windows/packages/.
# Safe to run again: a second run only rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  run|test|package|windows) ;;
  *) echo "usage: tools/setup.sh run|test|package|windows" >&2; exit 2 ;;
esac

packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
          libxkbcommon-dev fonts-dejavu-core fonts-comfortaa
          qt6-tools-dev qt6-tools-dev-tools libqt6opengl6-dev qt6-l10n-tools)
[ "$mode" = test ] && packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick)
# CI's sanitizer and fuzzing runs: clang with its libFuzzer and sanitizer runtimes.
[ "$mode" = test ] && packages+=(clang libclang-rt-dev ccache)
[ "$mode" = test ] && packages+=(appstream desktop-file-utils)
# The finder in every language: Qt's own catalogues and a font with Chinese glyphs.
[ "$mode" = test ] && packages+=(qt6-translations-l10n fonts-wqy-microhei)
# The library's API reference and its ABI checks (libabigail, and the table clang reads from
# the headers); the packages carry the reference.
packages+=(doxygen)
[ "$mode" = test ] && packages+=(abigail-tools python3)
# The programs on a headless Wayland desktop (tools/wayland.sh).
[ "$mode" = test ] && packages+=(sway grim wtype jq libwayland-dev qt6-wayland)
# The about card blended by a compositor on a virtual X screen (tools/abouttrials.sh).
[ "$mode" = test ] && packages+=(xcompmgr)
# The controls from Python: the PyQt6 module built by sip-build, its tests with pytest-qt
# (and PyQt6's uic, which Debian packs with pyuic6).
[ "$mode" = test ] && packages+=(pyqt6-dev sip-tools python3-pyqtbuild python3-pyqt6
                                  python3-pyqt6.sip pyqt6-dev-tools python3-pytest python3-pytestqt)
# The PySide6 module where the release packs shiboken6 (Debian 13 on): the generator and
# PySide6's development files, and the PySide6 modules its tests load.
if [ "$mode" = test ] || [ "$mode" = package ]; then
  if apt-cache show libpyside6-dev >/dev/null 2>&1; then
    packages+=(shiboken6 libshiboken6-dev libpyside6-dev python3-dev python3-pyside6.qtcore
               python3-pyside6.qtgui python3-pyside6.qtwidgets)
    [ "$mode" = test ] && packages+=(python3-pyside6.qttest python3-pyside6.qtuitools)
  fi
fi
[ "$mode" = package ] && packages+=(dpkg-dev file)
# The Python package: PyQt6.VantrelWidgets, built by sip-build.
[ "$mode" = package ] && packages+=(pyqt6-dev sip-tools python3-pyqtbuild python3-pyqt6
                                     python3-pyqt6.sip)
# The Windows build: MinGW-w64, Debian's Qt source (unpacked by dpkg-source), Ninja,
# GoogleTest's sources, Wine to run the tests and NSIS to pack the installer; the Wine
# script drives the programs on a virtual screen. The native build that draws the
# pictures is configured as for the tests; the tests under Wine draw Chinese in the
# Chinese face of the Linux tests.
[ "$mode" = windows ] && packages+=(g++-mingw-w64-x86-64-posix dpkg-dev xz-utils ninja-build
                                    googletest wine wine64 nsis xvfb xdotool x11-utils imagemagick
                                    libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-microhei)
# Wine's preloader keeps the addresses Windows reserves free before anything else is
# mapped; without it a program now and then ends before it runs
# (tests/windows/reservedpage_test.sh).
if [ "$mode" = windows ] && apt-cache show wine64-preloader >/dev/null 2>&1; then
  packages+=(wine64-preloader)
fi
# The tests queue input in Qt's window system queue, whose header comes with Qt's private headers.
[ "$mode" = test ] && packages+=(qt6-base-private-dev designer-qt6)
# The QML module and its Qt Quick tests.
packages+=(qt6-declarative-dev qt6-declarative-dev-tools)
[ "$mode" = test ] && packages+=(qml6-module-qtquick qml6-module-qtquick-controls
                                 qml6-module-qtquick-templates qml6-module-qtquick-layouts
                                 qml6-module-qtquick-window qml6-module-qtqml-workerscript
                                 qml6-module-qttest)
# Qt's own button autotests, which referee ctlButton, come from Debian's qt6-base source
# (apt-get source, which dpkg-source unpacks).
[ "$mode" = test ] && packages+=(dpkg-dev xz-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Some packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

jobs=$(nproc)
# CI lets no warning through; elsewhere a warning stays a warning.
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=$([ -n "${CI:-}" ] && echo ON || echo OFF)
if [ "$mode" = windows ]; then
  # The pictures and themes are drawn by a native build's programs; the Linux programs
  # give the Wine script its expected answers.
  cmake --preset default "$werror" >/dev/null
  cmake --build --preset default -j "$jobs" --target vantrel_host_tools vantrel vantrel-styles
  JOBS=$jobs tools/windows/build-qt.sh
  CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs exec cmake --workflow --preset windows
fi
if [ "$mode" = package ]; then
  CMAKE_BUILD_PARALLEL_LEVEL=$jobs exec cmake --workflow --preset package
fi
cmake --preset default "$werror" >/dev/null
cmake --build --preset default -j "$jobs"

if [ "$mode" = run ]; then
  exec build/default/app/vantrel
fi
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j "$jobs"
