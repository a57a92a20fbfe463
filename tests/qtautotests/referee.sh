#!/usr/bin/env bash
# Referees ctlButton with one of Qt's own button autotests on one platform: runs the test
# built on QPushButton (the control) and on ctlButton, and compares them function by
# function with the list of functions ctlButton is known to fail.
#
#   referee.sh PLATFORM CONTROL-PROGRAM BUTTON-PROGRAM LIST REPORT
#
# PLATFORM is offscreen, or xcb on a virtual screen of its own. A function counts only
# where it passes on QPushButton. The run fails when ctlButton fails a function the list
# does not name (FAIL), or passes one it names (XPASS: that line of the list goes).
# Exits 77 (skipped) when the programs were not built because Qt's source was not fetched.
# The verdicts and the counts are printed, and kept in the file REPORT for CI's log.
set -euo pipefail
platform=$1 control=$2 button=$3 list=$4 report=$5
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -f "$report"

if [ ! -x "$control" ] || [ ! -x "$button" ]; then
  echo "Skipped: Qt's button autotests were not built (see the test qt_autotests_build)."
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ "$platform" = xcb ]; then
  # shellcheck source=SCRIPTDIR/../../tools/virtualscreen.sh
  . "$root/tools/virtualscreen.sh"
  start_virtual_screen 90 1280 1024
fi
export QT_QPA_PLATFORM=$platform

# Prints "function verdict" for each test function of PROGRAM: pass, fail or skip. A
# function that a crash kept from its verdict fails, and the functions after it run again.
verdicts() {
  local program=$1 out=$2
  local functions=() left=() done_=
  mapfile -t functions < <("$program" -functions | sed -n 's/()$//p')
  if [ ${#functions[@]} -eq 0 ]; then
    echo "$program lists no test functions" >&2
    exit 1
  fi
  left=("${functions[@]}")
  : > "$out.txt"
  while [ ${#left[@]} -gt 0 ]; do
    rm -f "$out.part"
    timeout 300 "$program" -o "$out.part,txt" "${left[@]}" >/dev/null 2>"$out.err" || true
    # A program that dies before its first line writes no log at all.
    touch "$out.part"
    cat "$out.part" >> "$out.txt"
    done_=$(sed -nE 's/^(PASS|FAIL!|SKIP|XPASS|XFAIL|BPASS|BFAIL|BXPASS|BXFAIL) *: [A-Za-z_0-9]+::([A-Za-z_0-9]+)\(.*/\2/p' "$out.part" | sort -u)
    local next=() reached=0 f
    for f in "${left[@]}"; do
      if [ "$reached" = 1 ]; then next+=("$f"); continue; fi
      grep -qx "$f" <<<"$done_" && continue
      # The first function without a verdict is where the run stopped.
      local tested
      tested=$(class_of "$out.txt")
      {
        echo "FAIL!  : $tested::$f() gave no verdict: the run stopped here"
        tail -n 40 "$out.err" | sed 's/^/   /'
      } >> "$out.txt"
      reached=1
    done
    left=("${next[@]}")
  done
  for f in "${functions[@]}"; do
    awk -v f="$f" '
      match($0, /^(PASS|FAIL!|SKIP|XPASS|BPASS|BFAIL|BXPASS) *: [A-Za-z_0-9]+::[A-Za-z_0-9]+\(/) {
        head = substr($0, 1, RLENGTH - 1); sub(/^.*::/, "", head)
        if (head != f) next
        if ($1 ~ /^(FAIL!|XPASS|BFAIL|BXPASS)$/) failed = 1
        else if ($1 ~ /^(PASS|BPASS)$/) passed = 1
        else skipped = 1
      }
      END { print f, failed ? "fail" : passed ? "pass" : skipped ? "skip" : "fail" }' "$out.txt"
  done
}

class_of() { sed -nE 's/^\*+ Start testing of ([A-Za-z_0-9]+) \*+$/\1/p' "$1" | head -n1; }

verdicts "$control" "$scratch/control" > "$scratch/control.verdicts"
verdicts "$button" "$scratch/button" > "$scratch/button.verdicts"
class=$(class_of "$scratch/control.txt")

# The list's lines: CLASS::FUNCTION BEHAVIOUR.
expected_reason() {
  awk -v name="$class::$1" '
    /^[[:space:]]*(#|$)/ { next }
    $1 == name { sub(/^[^[:space:]]+[[:space:]]+/, ""); print; exit }' "$list"
}

# The ctlButton run's report of a failed function, each failure with its detail lines.
failures_of() {
  awk -v f="$1" '
    /^[^[:space:]]/ { shown = $1 ~ /^(FAIL!|XPASS|BFAIL|BXPASS)$/ && index($0, "::" f "(") }
    shown { print "    " $0 }' "$scratch/button.txt"
}

failed=0 passed=0 control_passed=0 total=0
{
  while read -r f control_verdict; do
    total=$((total + 1))
    button_verdict=$(awk -v f="$f" '$1 == f { print $2 }' "$scratch/button.verdicts")
    reason=$(expected_reason "$f")
    if [ "$control_verdict" != pass ]; then
      echo "NOT COUNTED $class::$f: its verdict on QPushButton here is $control_verdict"
      continue
    fi
    control_passed=$((control_passed + 1))
    case "$button_verdict:${reason:+listed}" in
      pass:) passed=$((passed + 1)) ;;
      pass:listed)
        passed=$((passed + 1))
        echo "XPASS $class::$f passes on ctlButton: its line in $(basename "$list") goes ($reason)"
        failed=1 ;;
      *:listed) echo "XFAIL $class::$f: $reason" ;;
      *)
        echo "FAIL $class::$f fails on ctlButton and is not on $(basename "$list"):"
        failures_of "$f"
        failed=1 ;;
    esac
  done < "$scratch/control.verdicts"
  echo "$platform $class: ctlButton passes $passed of the $control_passed functions that pass" \
       "on QPushButton ($control_passed of $total pass on QPushButton)"
} > "$report"
cat "$report"
exit "$failed"
