#!/usr/bin/env bash
# Windows keeps fixed addresses in every process, the shared user data page at 0x7ffe0000
# among them. Wine keeps them free only with its preloader, which maps them before
# anything else is. Without it the kernel, which scatters the heap of Wine's loader over
# a gigabyte above 0x7d000000, now and then lays the heap on that page, and the program
# ends with status 1 before it runs: once in a few thousand starts, a test failed for no
# fault of its own. Here a library in Wine's loader takes the page first, every time.
#
#   reservedpage_test.sh WINE-RUN
set -euo pipefail
run=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -shared -fPIC -o "$work/takepage.so" "$(dirname "$0")/takepage.c"

status=0
VANTREL_TAKE_PAGE=7ffe0000 LD_PRELOAD="$work/takepage.so" "$run" cmd /c exit 5 || status=$?
if [ "$status" != 5 ]; then
  echo "With the shared user data page taken before Wine runs, the program ended with" \
       "status $status, not its own 5: Wine runs without its preloader" \
       "(Debian: wine64-preloader)." >&2
  exit 1
fi
