#!/usr/bin/env bash
# Fails when lupdate, run over the sources on copies of the catalogues, finds a text that
# is unfinished in any of them: a new or changed text nobody has translated yet.
#   tools/check-catalogues.sh LUPDATE SOURCE_LIST CATALOGUE.ts...
set -euo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copies=()
for ts in "$@"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
"$lupdate" -silent -locations none -no-obsolete "@$sources" -ts "${copies[@]}"

status=0
for copy in "${copies[@]}"; do
  count=$(grep -c 'type="unfinished"' "$copy" || true)
  if [ "$count" -gt 0 ]; then
    echo "$(basename "$copy"): $count unfinished text(s):"
    grep -B3 'type="unfinished"' "$copy" | grep -o '<source>.*</source>' | sed 's/^/  /'
    status=1
  fi
done
[ $status -eq 0 ] && echo "every text is translated in $# catalogue(s)"
exit $status
