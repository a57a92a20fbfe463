#!/usr/bin/env bash
# CI's Windows stage: builds Qt for Windows unless the cache holds it, cross-builds the
# project, runs the unit suite under Wine, packs the installer and the archives
# (tools/setup.sh windows), then installs and drives them under Wine on a virtual screen
# (tools/windows/wine-trials.sh). Prints how long each step took.
set -euo pipefail
cd "$(dirname "$0")/../.."

timed() {
  local from=$SECONDS
  "$@"
  echo "--- $*: $((SECONDS - from)) s"
}

qt=$(tools/windows/build-qt.sh --prefix)
if [ -e "$qt/.complete" ]; then
  echo "--- Qt for Windows from the cache: $qt"
else
  echo "--- Qt for Windows is built into $qt"
fi
timed tools/setup.sh windows
timed tools/windows/wine-trials.sh build/windows shots/windows
