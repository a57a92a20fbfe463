#!/usr/bin/env bash
# What the installed headers promise, and only that: no private member function (a
# class's helpers live in its Private class), no type or routine of the library's own
# layers, and no word in their documentation or in the API pages for a piece that only
# the library has.
#
#   headercheck.sh HEADER... [-- PAGE...]
set -euo pipefail
headers=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do headers+=("$1"); shift; done
[ $# -gt 0 ] && shift
pages=("$@")
status=0

# Declarations with a parameter list in a private section: from "private:" (or
# "private Q_SLOTS:") to the next access label or the class's end; friends do not count.
for header in "${headers[@]}"; do
  found=$(awk '
    /^[ \t]*private( Q_SLOTS)?:/ { private = 1; next }
    /^[ \t]*(public|protected)( Q_SLOTS)?:/ || /^[ \t]*Q_SIGNALS:/ || /^};/ { private = 0 }
    private && !/^[ \t]*\/\// && !/^[ \t]*friend / && /\(/ { print FILENAME ":" FNR ": " $0 }
  ' "$header")
  if [ -n "$found" ]; then
    echo "private member functions in an installed header:"$'\n'"$found" >&2
    status=1
  fi
done

private_words='\<(platform|basGeneral)::|\<(SubBusy|SubBusyScope|GeneralBusy|StretchSkin|CornerWidth|CornerHeight|propertiesToText|propertiesFromText|IniSettingsStore|RegistrySettingsStore)\>'
for file in "${headers[@]}" "${pages[@]}"; do
  found=$(grep -nE "$private_words" "$file" || true)
  if [ -n "$found" ]; then
    echo "$file names a piece only the library has:"$'\n'"$found" >&2
    status=1
  fi
done

[ $status = 0 ] && echo "${#headers[@]} installed headers and ${#pages[@]} pages promise only the interface"
exit $status
