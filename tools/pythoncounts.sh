#!/usr/bin/env bash
# Prints the pytest counts of the controls' Python suite on one binding (pyqt6 or pyside6),
# as ctest runs it from build/default; fails where that binding's suite was not built.
set -euo pipefail
cd "$(dirname "$0")/.."
binding=${1:?usage: tools/pythoncounts.sh pyqt6|pyside6}
QT_QPA_PLATFORM=offscreen ctest --preset default -R "^python_${binding}\$" -V |
  grep -E '^[0-9]+: .*[0-9]+ passed'
