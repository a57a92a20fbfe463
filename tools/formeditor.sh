# Sourced by the scripts that drive a form editor with the Vantrel plugin (Qt Designer,
# Qt Creator) on a virtual X display. Needs shot() and fail() of the calling script and
# $scratch, $build and $out.

# The test form of two buttons and a marquee in $form, and a settings folder whose stored
# themes folder is the build's own themes.
prepare_form() {
  form="$scratch/form.ui"
  sed -n '/R"(/,/)")/p' tests/designer/designersession.cpp | sed '1s/.*R"(//; $d' >"$form"
  mkdir -p "$scratch/config/Vantrel"
  printf '[Button%%20Themes]\nPath=%s\n' "$build/app/themes" >"$scratch/config/Vantrel/Plexora.ini"
  export XDG_CONFIG_HOME="$scratch/config" HOME="$scratch"
}

# Selects the buttons at (X1, Y1) and (X2, Y2), opens "Select Button Style…" from the
# second one's task menu, whose first entry lies DX, DY from the press, and presses style 1
# of the first theme file. Screenshots are numbered from FIRST-SHOT.
#   style_two_buttons X1 Y1 X2 Y2 DX DY FIRST-SHOT
style_two_buttons() {
  local n=$7
  xdotool mousemove "$1" "$2" click 1
  xdotool keydown ctrl mousemove "$3" "$4" click 1 keyup ctrl
  sleep 0.3
  xdotool mousemove "$3" "$4" click 3
  sleep 0.5
  shot "$n-task-menu"
  xdotool mousemove $(($3 + $5)) $(($4 + $6)) click 1
  local page
  page=$(timeout 10 xdotool search --sync --onlyvisible --name "^Vantrel - " | head -n 1) ||
    fail "the page did not open"
  sleep 1
  echo "page title: $(xdotool getwindowname "$page")"
  eval "$(xdotool getwindowgeometry --shell "$page")"
  shot "$((n + 1))-page-open"
  # The second preview of the first row.
  xdotool mousemove $((X + 153)) $((Y + 170)) click 1
  sleep 0.5
  shot "$((n + 2))-style-pressed"
  xdotool key Escape
  sleep 0.5
  shot "$((n + 3))-styled-form"
}

# The saved form holds COUNT stored sets, and style 1 on both styled buttons.
check_saved_form() {
  [ "$(grep -c '<property name="StoredSet">' "$form")" = "$1" ] ||
    fail "the saved form lacks a stored set"
  [ "$(grep -A2 '&quot;theme_no&quot;' "$form" | grep -c '&quot;value&quot;: 1')" = 2 ] ||
    fail "the saved form does not carry style 1 on both styled buttons"
  cp "$form" "$out/saved-form.ui"
}
