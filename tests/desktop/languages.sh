#!/bin/sh
# Fails when the desktop entry or the metainfo lacks one of the catalogues' languages
# for a text the desktop shows: the entry's Name, GenericName, Comment and Keywords, the
# metainfo's name, summary and both paragraphs of its description.
#   languages.sh DESKTOP_ENTRY METAINFO LANGUAGE...
entry=$1
metainfo=$2
shift 2
status=0
for language in "$@"; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$entry" || { echo "$entry: no $key[$language]"; status=1; }
  done
  for element in name summary; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
      { echo "$metainfo: no <$element xml:lang=\"$language\">"; status=1; }
  done
  paragraphs=$(grep -c "<p xml:lang=\"$language\">" "$metainfo")
  [ "$paragraphs" -eq 2 ] ||
    { echo "$metainfo: $paragraphs description paragraphs in $language, not 2"; status=1; }
done
exit $status
