#!/usr/bin/env bash
# Cross-builds Qt (qtbase only: Core, Gui, Widgets, Test, Xml and the windows and
# offscreen platforms) for 64-bit Windows from Debian's own qt6-base source package,
# with Debian's MinGW-w64 and the host tools of Debian's Qt (qt6-base-dev-tools).
#
# The result lands in a folder keyed by the Qt version and by this script's and the
# toolchain file's content, and is reused while that folder is complete:
#   ${VANTREL_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel/qt-windows}/<key>
# VANTREL_QT_WINDOWS points at another, ready-made Qt for Windows instead.
#
#   tools/windows/build-qt.sh            build when missing, then print the prefix
#   tools/windows/build-qt.sh --prefix   only print where the prefix is (or will be)
#
# JOBS (default: the number of processors) limits the parallel compile steps.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake

host_qt_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true
}

prefix_of() {
  if [ -n "${VANTREL_QT_WINDOWS:-}" ]; then
    echo "$VANTREL_QT_WINDOWS"
    return
  fi
  local version key cache
  version=$(host_qt_version)
  [ -n "$version" ] || { echo "qt6-base-dev-tools is not installed" >&2; exit 1; }
  key=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
  cache=${VANTREL_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel/qt-windows}
  echo "$cache/${version%%+*}-$key"
}

prefix=$(prefix_of)
if [ "${1:-}" = --prefix ]; then
  echo "$prefix"
  exit 0
fi
complete_mark=$prefix/.complete
if [ -e "$complete_mark" ]; then
  echo "$prefix"
  exit 0
fi
if [ -n "${VANTREL_QT_WINDOWS:-}" ]; then
  echo "VANTREL_QT_WINDOWS=$VANTREL_QT_WINDOWS holds no finished Qt build" >&2
  exit 1
fi

version=$(host_qt_version)
# Sources and the build tree are kept per Qt version, so that a changed script
# rebuilds only what its change touches.
work=$(dirname "$prefix")/work/${version%%+*}
mkdir -p "$work"

# A private apt configuration that knows the machine's own Debian archive as a
# source archive, without touching the system's lists or caches.
fetch_source() {
  local apt=$work/apt
  rm -rf "$apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
  local sources=$apt/sources.list
  : > "$sources"
  local release f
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
  local opts=(-o Dir::Etc::SourceList="$sources" -o Dir::Etc::SourceParts="$apt/parts"
              -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
              -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
              -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq
  (cd "$work" && apt-get "${opts[@]}" source -qq "qt6-base=$version")
}

src=$work/qt6-base-${version%%+*}
if [ ! -d "$src" ]; then
  # The version's tree is named after the upstream version (6.4.2+dfsg → 6.4.2+dfsg).
  fetch_source
  found=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  [ -n "$found" ] || { echo "apt-get source qt6-base left no source tree" >&2; exit 1; }
  [ "$found" = "$src" ] || mv "$found" "$src"
fi

# With OpenGL off, the windows platform still reaches for its dynamic-GL context.
window_source=$src/src/plugins/platforms/windows/qwindowswindow.cpp
sed -i -E 's/^#if QT_CONFIG\(dynamicgl\)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' "$window_source"

# Qt's toolchain file chains to ours by path: keep a copy inside the prefix so that
# the prefix stays usable after this checkout moves or goes.
mkdir -p "$prefix/lib/cmake"
cp "$toolchain" "$prefix/lib/cmake/mingw-w64-x86_64.cmake"

off_features=(sql dbus opengl printsupport concurrent network tabletevent
              system_zlib system_png system_jpeg system_harfbuzz system_pcre2
              system_freetype system_doubleconversion)
feature_flags=()
for feature in "${off_features[@]}"; do
  feature_flags+=("-DFEATURE_$feature=OFF")
done

build=$work/build
cmake -G Ninja -S "$src" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  "${feature_flags[@]}"
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
cmake --install "$build"
touch "$complete_mark"
echo "$prefix"
