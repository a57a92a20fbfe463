#!/usr/bin/env bash
# Fetches Debian's qt6-base source (tools/qt-source.sh) unless the cache has it, then builds
# the programs of Qt's button autotests from it. Exits 77 (skipped) when the source cannot
# be fetched, for instance without a network.
#
#   prepare.sh DEBIAN-VERSION TREE BUILD-DIR PROGRAM...
set -euo pipefail
version=$1 tree=$2 build=$3
shift 3
root=$(cd "$(dirname "$0")/../.." && pwd)

status=0
"$root/tools/qt-source.sh" "$version" "$tree" >/dev/null || status=$?
if [ "$status" -eq 2 ]; then
  echo "Skipped: Qt's button autotests could not be fetched (apt-get source qt6-base=$version)."
  echo "They run once the network reaches the Debian archive; the source is then kept in $tree."
  exit 77
fi
[ "$status" -eq 0 ] || exit "$status"
cmake --build "$build" --target "$@"
