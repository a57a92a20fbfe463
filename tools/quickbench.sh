#!/usr/bin/env bash
# Runs the Qt Quick button comparison (bench/quick/skinned_vs_imagine: SkinnedButton beside
# an Imagine Button with nine-patch faces cut from the same style) on X11: a virtual X
# screen and Qt's xcb platform, where Qt Quick draws with OpenGL (Mesa's llvmpipe on a
# machine without a graphics card), as on a desktop. The offscreen platform draws nothing.
#
#   tools/quickbench.sh [BUILD-FOLDER] [-- BENCHMARK-OPTIONS...]
#
# BUILD-FOLDER defaults to build/default; options after "--" go to the benchmark (say
# "--runs 3"). Needs xvfb and x11-utils.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
if [ $# -gt 0 ] && [ "$1" != -- ]; then build=$1; shift; fi
[ "${1:-}" = -- ] && shift
benchmark=$build/bench/quick/skinned_vs_imagine
[ -x "$benchmark" ] || { echo "quickbench: build $benchmark first" >&2; exit 1; }

. "$(dirname "$0")/virtualscreen.sh"
# Room for the largest grid (200 buttons: 10 × 20 cells of 100 × 30 pixels) and its resize.
start_virtual_screen 82 1280 1024 2>/dev/null

QT_QPA_PLATFORM=xcb "$benchmark" "$@"
