#!/usr/bin/env bash
# Packs the finished Qt for Windows that tools/windows/build-qt.sh made into a ready
# archive for tools/windows/ci.sh, named after the prefix's key, with its checksum:
#
#   tools/windows/pack-qt.sh [OUTPUT-FOLDER]     (default: the current folder)
#
# writes OUTPUT-FOLDER/<key>.tar.xz, which unpacks to the folder <key>/ with its
# .complete mark, and OUTPUT-FOLDER/<key>.tar.xz.sha256 as sha256sum writes it.
set -euo pipefail

prefix=$("$(dirname "$0")/build-qt.sh" --prefix)
out=$(realpath "${1:-.}")
name=$(basename "$prefix")
if [ ! -e "$prefix/.complete" ]; then
  echo "$prefix holds no finished Qt for Windows: build it with tools/windows/build-qt.sh" >&2
  exit 1
fi
mkdir -p "$out"
tar -C "$(dirname "$prefix")" -cf - "$name" | xz -T0 -9 >"$out/$name.tar.xz.part"
mv "$out/$name.tar.xz.part" "$out/$name.tar.xz"
(cd "$out" && sha256sum "$name.tar.xz" >"$name.tar.xz.sha256")
echo "$out/$name.tar.xz"
