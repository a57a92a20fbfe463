#!/usr/bin/env bash
# Runs the Windows unit suite under Wine N times in a row on the existing build/windows and
# keeps each run's whole output, so that a failure that shows once in many runs can be read
# afterwards. Stops at nothing: every run is made and reported.
#   tools/windows/repeat-suite.sh [N] [LOG-FOLDER]
set -uo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10}
logs=${2:-build/windows/repeat-suite}
mkdir -p "$logs"
failed=0
for i in $(seq 1 "$runs"); do
  from=$SECONDS
  ctest --preset windows -j2 >"$logs/run-$i.log" 2>&1
  status=$?
  [ $status = 0 ] || failed=$((failed + 1))
  echo "run $i: exit $status in $((SECONDS - from)) s, load $(cut -d' ' -f1 /proc/loadavg):" \
       "$(grep -a 'tests passed' "$logs/run-$i.log")"
done
echo "$((runs - failed)) of $runs runs passed; logs in $logs"
[ $failed = 0 ]
