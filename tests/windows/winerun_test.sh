#!/usr/bin/env bash
# The wrapper that runs the Windows build's programs under Wine returns when the program
# ends, with its output and exit status, although a process the program started lives on
# holding the program's standard output and error: so do the session's own processes
# that the first program of a Wine session starts. ctest reads a test's output until
# every holder has closed it, so a wrapper that waited for them never ended that test.
#
#   winerun_test.sh WINE-RUN
set -euo pipefail
run=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The child reads a line from the input it shares with the program; only this script
# can write one, and its end closes when the script ends, however it ends.
printf '@set /p line=\r\n@echo child gone\r\n' >child.cmd
printf '@start /b cmd /c child.cmd\r\n@echo program done\r\n@exit 3\r\n' >program.cmd
mkfifo input
exec 3<>input

status=0
output=$("$run" cmd /c program.cmd <input) || status=$?
echo >&3
output=${output//$'\r'/}

failed=0
[ "$output" = "program done" ] || { echo "output: '$output', not 'program done'" >&2; failed=1; }
[ "$status" = 3 ] || { echo "exit status $status, not the program's 3" >&2; failed=1; }

# A caller whose input is closed still has the program run.
status=0
"$run" cmd /c exit 4 <&- || status=$?
[ "$status" = 4 ] || { echo "with no input: exit status $status, not the program's 4" >&2; failed=1; }
exit $failed
