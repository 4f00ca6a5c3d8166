#!/usr/bin/env bash
# End to end on desktops scaled by 2 (QT_SCALE_FACTOR=2), under openbox, on
# a 1280x1024 and a 1920x1080 Xvfb screen: the program info opens and no
# error box, the main window lies whole on the screen, frame and all, and
# shows the game at twice its size in screen pixels; the close box asks
# and Ja ends the program. Then, unscaled, screens a pixel short of 800x600
# (799x600, 800x599): the error box, no other window, and the program ends.
#
# Screenshots stay in the output folders (see scripts/lib/e2e.sh).
#   scripts/e2e_scaled.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/lib/e2e.sh
source scripts/lib/openbox.sh
export QT_SCALE_FACTOR=2
readonly scale=2

# The frame openbox puts around a window: left, right, top, bottom.
frame_extents() {  # WINDOW
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' '
}

# The window, its frame included, lies inside the screen.
expect_on_screen() {  # WINDOW WHAT
  local extents left right top bottom
  geometry "$1"
  extents=$(frame_extents "$1")
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  local screen_width=${size%%x*} rest=${size#*x}
  local screen_height=${rest%%x*}
  [ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] &&
    [ $((X + WIDTH + right)) -le "$screen_width" ] && [ $((Y + HEIGHT + bottom)) -le "$screen_height" ] ||
    fail "$2 at ${X},${Y} ${WIDTH}x${HEIGHT} (frame $extents) is not inside the ${screen_width}x${screen_height} screen"
}

no_error_box() {
  if xdotool search --onlyvisible --name '^Fehler$' >/dev/null 2>&1; then
    shot error-box
    fail "an error box is shown (error-box.png)"
  fi
}

run_on_screen() {  # WIDTHxHEIGHT
  e2e_start "scaled-$1" "$1x24"
  step "starting $program with QT_SCALE_FACTOR=$QT_SCALE_FACTOR"
  start_program_showing Programminfo || fail "no program info dialog (the screen check refused the screen?)"
  sleep 0.3
  no_error_box
  shot 1-programminfo
  expect_on_screen "$window" "the program info"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  key Return
  wait_window_gone Programminfo || fail "program info did not close on Return"

  main=$(wait_window "$main_title") || fail "no main window"
  sleep 0.5
  no_error_box
  shot 2-main
  expect_on_screen "$main" "the main window"
  # The client area is the game at twice its size in screen pixels: 631
  # wide, and the four dark green counter panels where the game puts them.
  [ "$WIDTH" = $((631 * scale)) ] || fail "client area is $WIDTH screen pixels wide, not $((631 * scale))"
  local menu_height=$((HEIGHT - 434 * scale))
  [ "$menu_height" -gt 10 ] && [ "$menu_height" -lt $((60 * scale)) ] || fail "odd menu bar height $menu_height"
  for y in 64 136 208 280; do
    expect_pixel 2-main $((X + (426 + 6) * scale)) $((Y + menu_height + (y + 6) * scale)) 0,64,0 "counter panel at y=$y"
  done
  step "$1: program info and main window on the screen, client ${WIDTH}x${HEIGHT}"

  # The close box asks; Ja ends the program.
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  key alt+F4
  wait_window Bestätigung 10 >/dev/null || fail "closing did not ask"
  answer_ja_and_expect_exit
  stop_xvfb
}

# A screen a pixel too small: the error box with its text, before any other
# window; OK ends the program with a failure.
refused_on_screen() {  # WIDTHxHEIGHT
  e2e_start "refused-$1" "$1x24"
  start_program_showing Fehler || fail "no error box"
  sleep 0.3
  shot 1-error
  xdotool search --onlyvisible --name "^($main_title|Programminfo)$" >/dev/null 2>&1 &&
    fail "a window besides the error box is shown"
  [ -f "$dir/work/Highscore.qdl" ] && fail "a high-score file was written although the screen was refused"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  key Return
  for _ in $(seq 200); do _process_gone "$app_pid" && break; sleep 0.05; done
  _process_gone "$app_pid" || fail "the program did not end after the error box"
  untrack "$app_pid"
  local rc=0
  wait "$app_pid" || rc=$?
  [ "$rc" = 1 ] || fail "the program ended with status $rc, not 1"
  step "$1: refused with the error box"
  stop_xvfb
}

run_on_screen 1280x1024
run_on_screen 1920x1080
unset QT_SCALE_FACTOR
refused_on_screen 799x600
refused_on_screen 800x599
step "passed"
