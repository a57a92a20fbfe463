#!/usr/bin/env bash
# Uses the library as a Qt developer does: installs the build into a fresh prefix, then
# builds the example application and a program that uses the controls as Qt widgets with
# CMake, and a small program with pkg-config, against that prefix alone, and runs them
# offscreen. The example's Quit button wears the first style of the build's Glass theme.
# With VANTREL_QUICK set, a Qt Quick program also finds the QML module and shows a button,
# and examples/quick is built and drawn.
#
#   buildexample.sh BUILD-DIR EXAMPLE-DIR
set -euo pipefail
build=$(realpath "$1")
example=$(realpath "$2")
conventions=$(dirname "$(realpath "$0")")/qtconventions
theme=$build/app/themes/Glass.xbn
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

components=(libraries development)
[ -n "${VANTREL_QUICK:-}" ] && components+=(quicklibrary quick)
for component in "${components[@]}"; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
# Text files only: the library's debugging information names its sources, as it should.
if grep -rlI "$build\|$(dirname "$example")" "$prefix" >/dev/null; then
  echo "the installed files name the build or source tree:" >&2
  grep -rlI "$build\|$(dirname "$example")" "$prefix" >&2
  exit 1
fi

# The example is copied out of the source tree, so nothing can find its way back there.
cp -r "$example" "$work/source"
cmake -S "$work/source" -B "$work/build" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/build" -j 2 >/dev/null
libraries=$(ldd "$work/build/skinnedform")
grep -q "libVantrelWidgets.so.2 => $prefix/" <<<"$libraries" || {
  echo "the example does not load the installed library:" >&2
  echo "$libraries" >&2
  exit 1
}
QT_QPA_PLATFORM=offscreen "$work/build/skinnedform" --self-check "$theme"

cp -r "$conventions" "$work/conventions"
cmake -S "$work/conventions" -B "$work/conventions-build" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/conventions-build" -j 2 >/dev/null
QT_QPA_PLATFORM=offscreen "$work/conventions-build/qtconventions"

if [ -n "${VANTREL_QUICK:-}" ]; then
  cp -r "$(dirname "$conventions")/quickimport" "$work/quickimport"
  # The development files without the module, as when its Debian package is not installed:
  # the Quick component is not found, instead of the configuration failing on the missing
  # library.
  bare=$work/bare
  for component in libraries development; do
    cmake --install "$build" --prefix "$bare" --component "$component" >/dev/null
  done
  if bare_output=$(cmake -S "$work/quickimport" -B "$work/quickimport-bare" \
                     -DCMAKE_PREFIX_PATH="$bare" 2>&1); then
    echo "the Quick component was found without the QML module installed" >&2
    exit 1
  fi
  if ! grep -q 'NOT FOUND' <<<"$bare_output" || grep -q 'does not exist' <<<"$bare_output"; then
    echo "without the QML module the Quick component did not read as not found:" >&2
    echo "$bare_output" >&2
    exit 1
  fi
  cmake -S "$work/quickimport" -B "$work/quickimport-build" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$work/quickimport-build" -j 2 >/dev/null
  QT_QPA_PLATFORM=offscreen "$work/quickimport-build/quickimport" "$theme"
  echo "Vantrel.Controls: found by the Quick component and imported from the installation"
  cp -r "$(dirname "$example")/quick" "$work/quickexample"
  cmake -S "$work/quickexample" -B "$work/quickexample-build" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$work/quickexample-build" -j 2 >/dev/null
  QT_QPA_PLATFORM=offscreen "$work/quickexample-build/quickcontrols" "$(dirname "$theme")" \
    --screenshot "$work/quickexample.png"
  echo "examples/quick: built against the installation and drawn"
fi

cat > "$work/marquee.cpp" <<'PROGRAM'
#include <VantrelWidgets/display.h>
#include <QApplication>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    marquee::Display display;
    display.InitProperties();
    display.setCaption(QStringLiteral("pkg-config"));
    return display.Characters() == QLatin1String("10") ? 0 : 1;
}
PROGRAM
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
read -ra flags <<<"$(pkg-config --cflags --libs VantrelWidgets)"
c++ -std=c++20 -fPIC "$work/marquee.cpp" -o "$work/marquee" "${flags[@]}" \
    -Wl,-rpath,"$prefix/lib"
QT_QPA_PLATFORM=offscreen "$work/marquee"
echo "pkg-config: a marquee built with $(pkg-config --modversion VantrelWidgets) runs"

# The theme picker finds the themes installed beside the library from the library's own
# folder, whatever prefix it was installed to, and opens on them for a user who has
# stored no folder.
cmake --install "$build" --prefix "$prefix" --component vantrel >/dev/null
cat > "$work/themes.cpp" <<'PROGRAM'
#include <VantrelWidgets/propertypagehost.h>
#include <VantrelWidgets/shtstyles.h>
#include <QApplication>
#include <QLineEdit>
#include <cstdio>
struct NoSelection : vantrel::PropertyPageHost {
    int selectedControlCount() const override { return 0; }
    QObject* selectedControl(int) const override { return nullptr; }
    void setPageCaption(const QString&) override {}
};
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    NoSelection host;
    shtStyles page(host);
    std::printf("%s\n%s\n", qPrintable(shtStyles::installedThemesFolder()),
                qPrintable(page.findChild<QLineEdit*>(QStringLiteral("Text1"))->text()));
}
PROGRAM
c++ -std=c++20 -fPIC "$work/themes.cpp" -o "$work/themes" "${flags[@]}" \
    -Wl,-rpath,"$prefix/lib"
expected=$prefix/share/vantrel/themes
found=$(HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=offscreen \
        "$work/themes")
if [ "$found" != "$(printf '%s\n%s' "$expected" "$expected")" ]; then
  echo "the installed library finds its themes at, and its page opens on:" >&2
  echo "$found" >&2
  echo "instead of $expected" >&2
  exit 1
fi
echo "the theme picker opens on the themes installed with the library: $expected"
