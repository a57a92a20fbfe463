#!/usr/bin/env bash
# Runs the button comparison (bench/button/skinned_vs_stylesheet: ctlButton beside
# QPushButton with a border-image style sheet of the same style and a plain QPushButton)
# on X11: a virtual X screen, Qt's xcb platform, the pointer moved by the X server.
#
#   tools/buttonbench.sh [BUILD-FOLDER] [-- BENCHMARK-OPTIONS...]
#
# BUILD-FOLDER defaults to build/default; options after "--" go to the benchmark (say
# "--counts 50 --runs 3"). Needs xvfb and x11-utils.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
if [ $# -gt 0 ] && [ "$1" != -- ]; then build=$1; shift; fi
[ "${1:-}" = -- ] && shift
benchmark=$build/bench/button/skinned_vs_stylesheet
[ -x "$benchmark" ] || { echo "buttonbench: build $benchmark first" >&2; exit 1; }

. "$(dirname "$0")/virtualscreen.sh"
# Room for the largest grid (200 buttons: 10 × 20 cells of 100 × 30 pixels) and its resize.
start_virtual_screen 81 1280 1024 2>/dev/null

QT_QPA_PLATFORM=xcb "$benchmark" "$@"
