#!/usr/bin/env bash
# Turns one of Qt's button autotests into a test of ButtonUnderTest with buttonundertest.sed.
#
#   transform.sh TEST.cpp OUT.cpp
#
# Fails when a construction of Qt's own button is left over: the script was written for
# Qt 6.4.2's tests, and another version's test may construct its buttons in a way the
# script does not know.
set -euo pipefail
here=$(dirname "$0")
sed -E -f "$here/buttonundertest.sed" "$1" > "$2.new"
leftover='\bnew Q(Push|Abstract)Button\b|^\s*Q(Push|Abstract)Button\s+[A-Za-z_]\w*\s*[(;{]'
leftover+='|\bpublic Q(Push|Abstract)Button\b|:\s*Q(Push|Abstract)Button\(|\bQ(Push|Abstract)Button::\w+\('
if grep -nE "$leftover" "$2.new" | grep -vE '^[0-9]+:\s*//'; then
  echo "$1: the lines above still construct Qt's own button" >&2
  rm -f "$2.new"
  exit 1
fi
mv "$2.new" "$2"
