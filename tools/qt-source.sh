#!/usr/bin/env bash
# Fetches one version of Debian's qt6-base source package with `apt-get source` and
# unpacks it, then prints where the tree is. The Qt autotests that referee ctlButton are
# built from it.
#
#   tools/qt-source.sh VERSION TREE
#
# VERSION is a Debian version (6.4.2+dfsg-10); the unpacked package becomes the folder
# TREE, which is reused while it is there. Exits 2 when apt cannot fetch the package (no
# network, or the archive has no such version), 1 on any other failure.
set -euo pipefail

version=${1:?usage: tools/qt-source.sh VERSION TREE}
src=${2:?usage: tools/qt-source.sh VERSION TREE}
folder=$(dirname "$src")
mkdir -p "$folder"

# Callers that share the folder (parallel tests) wait for each other's fetch.
exec 9>"$folder/.qt-source-lock"
flock 9
if [ -d "$src" ]; then
  echo "$src"
  exit 0
fi

# A private apt configuration that knows the machine's own Debian archive as a
# source archive, without touching the system's lists or caches.
apt=$folder/apt
rm -rf "$apt"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
sources=$apt/sources.list
: > "$sources"
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n -E "/[[:space:]]$release([[:space:]]|\$)/ s/^[[:space:]]*deb([[:space:]]+\[[^]]*\])?[[:space:]]+/deb-src\\1 /p" \
    "$f" >> "$sources"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  # deb822 stanzas: each enabled one of the Debian release gets its source twin.
  awk -v release="$release" '
       function flush() {
         if (stanza != "" && debian && !disabled) printf "%s\n", stanza
         stanza = ""; debian = 0; disabled = 0
       }
       /^[ \t]*$/ { flush(); next }
       /^Types:/ { $0 = "Types: deb-src" }
       /^Suites:/ && (" " $0 " ") ~ ("[ \t]" release "[ \t]") { debian = 1 }
       /^Enabled:[ \t]*no/ { disabled = 1 }
       { stanza = stanza $0 "\n" }
       END { flush() }' "$f" \
    > "$apt/parts/$(basename "$f")"
done
opts=(-o Dir::Etc::SourceList="$sources" -o Dir::Etc::SourceParts="$apt/parts"
      -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
      -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
      -o APT::Sandbox::User=root)

# Unpacked aside and moved into place whole, so that an interrupted fetch leaves no
# half tree to be reused.
unpack=$(mktemp -d "$folder/fetch.XXXXXX")
trap 'rm -rf "$unpack" "$apt"' EXIT
# Without the network, update only warns; the source step is the one that fails.
apt-get "${opts[@]}" update -qq >&2 || true
if ! (cd "$unpack" && apt-get "${opts[@]}" source -qq "qt6-base=$version" >&2); then
  echo "apt-get source qt6-base=$version failed" >&2
  exit 2
fi
found=$(find "$unpack" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$found" ] || { echo "apt-get source qt6-base left no source tree" >&2; exit 1; }
mv "$found" "$src"
echo "$src"
