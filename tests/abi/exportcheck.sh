#!/usr/bin/env bash
# What the shared library exports: each symbol in one of its two version nodes, no test
# double, and in the promised node no data a program could write (only read-only and
# relocated-then-read-only objects such as the meta-objects) and no processor dispatch. The
# private node, which holds for one build only, also carries what our tests reach: the busy
# flags, and the stretch whose build the processor picks.
#
#   exportcheck.sh LIBRARY PROMISED-NODE PRIVATE-NODE
set -euo pipefail
library=$1
promised=$2
private=$3
status=0
fail() { echo "$*" >&2; status=1; }

symbols=$(nm -D --defined-only --with-symbol-versions -C "$library" | grep -v " A ")
unversioned=$(grep -v -e "@@$promised\$" -e "@@$private\$" <<<"$symbols" || true)
[ -z "$unversioned" ] || fail "exported outside the two nodes:"$'\n'"$unversioned"

# Defined data objects of the promised node and the sections that hold them.
sections=$(readelf -SW "$library" | sed -n 's/^ *\[ *\([0-9]*\)\] \([^ ]*\) .*/\1 \2/p')
while read -r index name; do
  section=$(awk -v i="$index" '$1 == i {print $2}' <<<"$sections")
  case $section in
    .rodata | .data.rel.ro) ;;
    *) fail "writable data exported: $name in $section" ;;
  esac
done < <(readelf -W --dyn-syms "$library" |
           awk -v node="@@$promised" '$4 == "OBJECT" && $7 ~ /^[0-9]+$/ &&
                                      substr($8, length($8) - length(node) + 1) == node {print $7, $8}')

for unwanted in MemorySettingsStore; do
  found=$(grep -F -- "$unwanted" <<<"$symbols" || true)
  [ -z "$found" ] || fail "exported, though only the library or the tests use it:"$'\n'"$found"
done
ifuncs=$(readelf -W --dyn-syms "$library" | awk -v node="@@$promised" '$4 == "IFUNC" && $7 != "UND" &&
                                                 substr($8, length($8) - length(node) + 1) == node')
[ -z "$ifuncs" ] || fail "processor dispatch exported:"$'\n'"$ifuncs"

[ $status = 0 ] && echo "$(basename "$library"): $(wc -l <<<"$symbols") symbols in $promised and $private, no writable data promised"
exit $status
