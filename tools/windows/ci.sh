#!/usr/bin/env bash
# CI's Windows stage: takes Qt for Windows from the cache, or from a ready archive of it,
# or builds it; cross-builds the project, runs the unit suite under Wine, packs the
# installer and the archives (tools/setup.sh windows), then installs and drives them under
# Wine on a virtual screen (tools/windows/wine-trials.sh). Prints how long each step took.
#
# A ready archive is one that tools/windows/pack-qt.sh made from a finished prefix:
#   ${VANTREL_QT_WINDOWS_ARCHIVES:-../shared/cache/qt-windows}/<key>.tar.xz and its .sha256
# where <key> is the prefix's folder name, which tools/windows/build-qt.sh derives from
# the Qt version, itself and the toolchain file. An archive of another key is another Qt
# and is left alone.
set -euo pipefail
cd "$(dirname "$0")/../.."

timed() {
  local from=$SECONDS
  "$@"
  echo "--- $*: $((SECONDS - from)) s"
}

archives=${VANTREL_QT_WINDOWS_ARCHIVES:-../shared/cache/qt-windows}

# Unpacks beside the prefix and renames, so that a cut-short unpacking never looks finished.
unpack_ready_qt() {
  local prefix=$1 name archive work
  name=$(basename "$prefix")
  archive=$archives/$name.tar.xz
  [ -f "$archive" ] && [ -f "$archive.sha256" ] || return 0
  if ! (cd "$archives" && sha256sum --check --status "$name.tar.xz.sha256"); then
    echo "--- $archive does not match its checksum: Qt for Windows is built instead"
    return 0
  fi
  command -v xz >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xz-utils
  mkdir -p "$(dirname "$prefix")"
  work=$(mktemp -d "$(dirname "$prefix")/.unpacking.XXXXXX")
  tar -xJf "$archive" -C "$work"
  if [ -e "$work/$name/.complete" ]; then
    rm -rf "$prefix"
    mv "$work/$name" "$prefix"
    echo "--- Qt for Windows unpacked from $archive"
  else
    echo "--- $archive holds no finished prefix $name: Qt for Windows is built instead"
  fi
  rm -rf "$work"
}

qt=$(tools/windows/build-qt.sh --prefix)
[ -e "$qt/.complete" ] || timed unpack_ready_qt "$qt"
if [ -e "$qt/.complete" ]; then
  echo "--- Qt for Windows from the cache: $qt"
else
  echo "--- Qt for Windows is built into $qt"
fi
timed tools/setup.sh windows
timed tools/windows/wine-trials.sh build/windows shots/windows
