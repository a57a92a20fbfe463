#!/usr/bin/env bash
# Checks the Debian packages as a user meets them: lintian on every package, then (as
# root) installs the finder with apt, asks it for a model from the terminal with no
# display, and starts it from its desktop entry's Exec line on a virtual X display,
# saving a screenshot. Then it installs the development package and the Designer plugin
# as a Qt developer does, and builds and runs the example program against them; then the
# Python packages, and the Python example on each binding; last the QML module's package,
# building and drawing the Qt Quick example against it.
#
#   tools/check-package.sh [PACKAGE-FOLDER] [OUTPUT-FOLDER] [DISPLAY-NUMBER]
#
# PACKAGE-FOLDER defaults to build/package/packages (tools/setup.sh package writes it),
# OUTPUT-FOLDER to shots/, DISPLAY-NUMBER to the first free one from 99. Needs lintian, xvfb, xdotool, x11-utils and imagemagick. Fails
# on a lintian error, when the installed finder does not answer --lookup, or when its
# desktop entry does not open the 443 × 568 window.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=${1:-build/package/packages}
out=${2:-shots}
status=0

shopt -s nullglob
debs=("$packages"/*.deb)
if [ ${#debs[@]} -eq 0 ]; then
  echo "no packages in $packages; build them with tools/setup.sh package" >&2
  exit 1
fi
# Without lintian every package would read as clean.
if ! command -v lintian >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq lintian >/dev/null
  else
    echo "lintian is missing: sudo apt-get install lintian" >&2
    exit 1
  fi
fi
for deb in "${debs[@]}"; do
  echo "lintian $(basename "$deb"):"
  report=$(lintian --info --display-info "$deb" 2>&1 || true)
  echo "${report:-  nothing to report}"
  if grep -q '^E: ' <<<"$report"; then status=1; fi
done

finder=("$packages"/vantrel_*.deb)
library=("$packages"/libvantrelwidgets2_*.deb)
if [ "$(id -u)" -ne 0 ]; then
  echo "install the finder with: sudo apt install ./${library[0]} ./${finder[0]}" >&2
  exit $status
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "${library[0]}")" \
  "$(realpath "${finder[0]}")" >/dev/null

# From a terminal, with no display to open.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM vantrel --lookup 6230 | head -n 1)
if [ "$answer" = EMIF-10-1K010F2 ]; then
  echo "the installed finder answers --lookup 6230 with $answer"
else
  echo "the installed finder answered --lookup 6230 with \"$answer\"" >&2; status=1
fi

# From the desktop entry, as a launcher starts it: the Exec line without field codes.
entry=$(dpkg -L vantrel | grep '/applications/.*\.desktop$')
command_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
command_line=${command_line//%[fFuUick]/}
echo "desktop entry $entry starts: $command_line"

. "$(dirname "$0")/virtualscreen.sh"
start_virtual_screen "${3:-99}" 1024 768

# shellcheck disable=SC2086 # the Exec line is split into words as a launcher does
(cd / && exec env -u QT_QPA_PLATFORM $command_line) &
app_pid=$!
if window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1); then
  sleep 1
  mkdir -p "$out"
  import -window root "$out/desktop-entry.png"
  echo "saved $out/desktop-entry.png"
  size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
  if [ "$size" = 443x568 ]; then
    echo "the desktop entry opened the ${size} window"
  else
    echo "the desktop entry opened a ${size} window, expected 443x568" >&2; status=1
  fi
else
  echo "the desktop entry opened no window" >&2; status=1
fi

# As a Qt developer: the development package and the plugin, then the example against them.
development=("$packages"/libvantrelwidgets-dev_*.deb)
plugin=("$packages"/vantrel-designer-plugin_*.deb)
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "${development[0]}")" \
  "$(realpath "${plugin[0]}")" >/dev/null
plugin_file=$(dpkg -L vantrel-designer-plugin | grep '/designer/.*\.so$')
if grep -q 'NEEDED.*\[libVantrelWidgets\.so\.2\]' <<<"$(readelf -d "$plugin_file")"; then
  echo "the installed plugin $plugin_file needs libVantrelWidgets.so.2"
else
  echo "the installed plugin does not link the shared library" >&2; status=1
fi
example=$(mktemp -d)
cp -r examples/skinnedform "$example/source"
if cmake -S "$example/source" -B "$example/build" >/dev/null &&
   cmake --build "$example/build" >/dev/null &&
   QT_QPA_PLATFORM=offscreen "$example/build/skinnedform" --self-check; then
  echo "the example builds and runs against the installed packages"
else
  echo "the example does not build or run against the installed packages" >&2; status=1
fi
rm -rf "$example"

# As a Python programmer: each binding's package, and the example window on it, with the
# themes the finder installed.
for python_package in "$packages"/python3-*.deb; do
  name=$(dpkg-deb -f "$python_package" Package)
  case "$name" in
    python3-vantrelwidgets) binding=PyQt6 ;;
    python3-pyside6.vantrelwidgets) binding=PySide6 ;;
    *) continue ;;
  esac
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "$python_package")" >/dev/null
  script=$(mktemp --suffix=.py)
  sed "s/^from PyQt6 import/from $binding import/" examples/python/skinnedform.py >"$script"
  mkdir -p "$out"
  shot=$(realpath "$out")/python-$name.png
  # Debian's own Python, whatever python3 a pyenv or a virtual environment puts first.
  if (cd / && QT_QPA_PLATFORM=offscreen /usr/bin/python3 "$script" --screenshot "$shot"); then
    echo "the Python example runs on $binding from $name"
  else
    echo "the Python example does not run on $binding from $name" >&2; status=1
  fi
  rm -f "$script"
done
# As a Qt Quick developer: the QML module's package, then the Qt Quick example against it.
quick=("$packages"/qml6-module-vantrel-controls_*.deb)
quick_library=("$packages"/libvantrelquick2_*.deb)
if [ ${#quick[@]} -eq 0 ] || [ ${#quick_library[@]} -eq 0 ]; then
  echo "no package of the QML module in $packages" >&2; status=1
else
  # The example's own window also imports Qt Quick's layouts.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "${quick_library[0]}")" \
    "$(realpath "${quick[0]}")" qml6-module-qtquick-layouts qml6-module-qtquick-window \
    >/dev/null
  example=$(mktemp -d)
  cp -r examples/quick "$example/source"
  if cmake -S "$example/source" -B "$example/build" >/dev/null &&
     cmake --build "$example/build" >/dev/null &&
     QT_QPA_PLATFORM=offscreen "$example/build/quickcontrols" /usr/share/vantrel/themes \
       --screenshot "$example/quick.png"; then
    echo "the Qt Quick example builds against the installed packages and draws"
  else
    echo "the Qt Quick example does not build or draw against the installed packages" >&2
    status=1
  fi
  rm -rf "$example"
fi
exit $status
