#!/usr/bin/env bash
# Compares the built library's ABI with the one stored for its SONAME and fails on an
# incompatible change of its promised symbols (private.suppr leaves the private node out).
# With --store it writes the stored ABI instead, which is how a new SONAME gets its first one.
#
#   abicheck.sh [--store] LIBRARY STORED-ABI PUBLIC-HEADER...
set -euo pipefail
store=false
if [ "${1:-}" = --store ]; then store=true; shift; fi
library=$1
stored=$2
shift 2
headers=()
for header in "$@"; do headers+=(--header-file "$header"); done

# The types the public headers define, with every exported function that uses them.
describe() {
  abidw "${headers[@]}" --suppressions "$(dirname "$0")/qt.suppr" --drop-private-types \
        --no-show-locs --no-corpus-path --out-file "$1" "$library"
}

if $store; then
  describe "$stored"
  echo "stored the ABI of $(basename "$library") in $stored"
  exit 0
fi

if [ ! -f "$stored" ]; then
  echo "no ABI is stored for $(basename "$library") at $stored." >&2
  echo "A new SONAME starts with its own: build the target abi_store and commit the file." >&2
  exit 1
fi
built=$(mktemp)
trap 'rm -f "$built"' EXIT
describe "$built"
status=0
abidiff --suppressions "$(dirname "$0")/private.suppr" "$stored" "$built" || status=$?
# abidiff's status is a bit field: 1 error, 2 usage, 4 a change, 8 an incompatible change.
if (( status & 3 )); then
  echo "abidiff could not compare the ABIs (status $status)" >&2
  exit 1
fi
if (( status & 8 )); then
  echo "the change above breaks programs built against the stored ABI: keep the old" >&2
  echo "interface, or move the library's SOVERSION and store the new ABI" >&2
  exit 1
fi
if (( status & 4 )); then
  echo "compatible changes only"
fi
echo "the ABI of $(basename "$library") matches the stored one"
