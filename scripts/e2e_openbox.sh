#!/usr/bin/env bash
# End to end, as a player would, with the openbox window manager on a
# 1920x1080 Xvfb screen: keys reach the game after every message box; the
# close box asks before quitting; a held arrow key moves the queen one
# square, with both cores busy too; full screen fills the screen and shows
# the whole window scaled up.
#
# Screenshots are taken on the way and checked at known pixels; they stay in
# the output folder (see scripts/lib/e2e.sh for the build and the folders).
#   scripts/e2e_openbox.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/lib/e2e.sh

source scripts/lib/openbox.sh
e2e_start openbox 1920x1080x24

# Whether the main window is the active one and an arrow key moves the
# queen one square along the bottom row (towards the middle).
keys_reach_game() {  # shot what
  local before after
  shot "$1-before"
  before=$(queen_square "$1-before")
  [ "${before#* }" = 8 ] || fail "$2: the queen is not on the bottom row ('$before')"
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ] || fail "$2: the main window is not active"
  local col=${before% *} to
  if [ "$col" -gt 4 ]; then key Left; to=$((col - 1)); else key Right; to=$((col + 1)); fi
  sleep 0.4
  shot "$1"
  after=$(queen_square "$1")
  [ "$after" = "$to 8" ] || fail "$2: an arrow key took the queen from ($before) to '$after', not ($to 8)"
  step "$2: keys reach the game, queen ($before) -> ($after)"
}

step "starting $program"
start_program_showing Programminfo || fail "no program info dialog"
info=$window
sleep 0.3
shot 1-programminfo
geometry "$info"
# Centred on the screen; the window manager may move it down by its title bar.
centred() { [ $(((X + WIDTH / 2 - 960) ** 2)) -le 100 ] && [ $(((Y + HEIGHT / 2 - 540) ** 2)) -le 3600 ]; }
centred ||
  fail "program info not centred: ${WIDTH}x${HEIGHT} at $X,$Y"
click $((X + 187 + 37)) $((Y + 360 + 12))
wait_window_gone Programminfo || fail "program info did not close on OK"
find_main_window
centred || fail "main window not centred: ${WIDTH}x${HEIGHT} at $X,$Y"
window_geometry="$X $Y $WIDTH $HEIGHT"
shot 2-main

# A new game by the menu's access keys.
key alt+s
sleep 0.2
key n
sleep 0.6
keys_reach_game 3-first-keys "after the program info at start"

# --- message boxes give the keys back ------------------------------------
key F2
info=$(wait_window Programminfo) || fail "F2 did not show the program info"
sleep 0.3
[ "$(xdotool getactivewindow 2>/dev/null)" = "$info" ] || fail "the program info is not active"
key Return
wait_window_gone Programminfo || fail "the program info did not close on Return"
sleep 0.3
keys_reach_game 4-after-info "after the program info (F2)"

# The close box in the window manager's title bar (its right end) asks;
# No keeps the game.
geometry "$main"
click $((X + WIDTH - 11)) $((Y - 10))
box=$(wait_window 'Best.*tigung') || fail "closing the window did not ask \"Programm beenden?\""
sleep 0.3
shot 5-close-question
key alt+n
wait_window_gone 'Best.*tigung' || fail "the close question did not go on Nein"
sleep 0.3
kill -0 "$app_pid" 2>/dev/null || fail "the program ended on Nein"
keys_reach_game 6-after-close-no "after Nein to \"Programm beenden?\""

# "Neues Rätsel" asks; Ja starts the round afresh (for a life), with the full
# round time for what follows.
key alt+s
sleep 0.2
key r
box=$(wait_window 'Best.*tigung') || fail "\"Neues Rätsel\" did not ask"
sleep 0.3
shot 7-newpuzzle-question
[ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ] || fail "the question of \"Neues Rätsel\" is not active"
key alt+j
wait_window_gone 'Best.*tigung' || fail "the question of \"Neues Rätsel\" did not close"
sleep 0.5
keys_reach_game 8-after-newpuzzle "after \"Neues Rätsel\""

# --- held keys ------------------------------------------------------------
# Holding a key repeats it (release/press pairs from the X server); the
# queen must move one square per press, however long it is held. The fault
# depended on timing, so keys are held several times, and with both cores
# kept busy.
holds=0
hold_report=()
hold() {  # key label; uses and sets queen
  local name before=$queen after col row moved
  holds=$((holds + 1))
  name=hold-$holds-$1
  col=${before% *} row=${before#* }
  xdotool keydown "$1"
  sleep 1.5
  xdotool keyup "$1"
  sleep 0.4
  shot "$name"
  arrows_on "$name" || fail "held $1 ($2): the round ended (did the queen walk onto a hidden figure?)"
  after=$(queen_square "$name")
  [ -n "$after" ] || fail "held $1 ($2): queen not found after the hold"
  local dc=$((${after% *} - col)) dr=$((${after#* } - row))
  moved=$((${dc#-} + ${dr#-}))
  hold_report+=("$1 ($2): $moved")
  step "held $1 for 1.5 s ($2): queen ($before) -> ($after), $moved square(s)"
  case $1 in
    Left) col=$((col - 1)) ;; Right) col=$((col + 1)) ;; Up) row=$((row - 1)) ;; Down) row=$((row + 1)) ;;
  esac
  [ "$after" = "$col $row" ] || fail "held $1 ($2): the queen went to ($after), not one square to ($col $row)"
  queen=$after
}

# Along the bottom row, which hides no figure, and up and down in the
# queen's column, whose two squares above her are marked first: a mark
# clears a square either way (a found figure is taken away, a wrong mark
# was on an empty square). Down from row 6 has room to go too far.
queen=$(queen_square 8-after-newpuzzle)
for row in 7 6; do
  click $((cx + (${queen% *} - 1) * 45 + 22)) $((cy + (row - 1) * 45 + 22))
  sleep 0.3
done
for k in Left Right Left Right Up Up Down Down; do hold "$k" "idle"; done
step "keeping both cores busy"
load_pids=()
for _ in 1 2; do
  sh -c 'while :; do :; done' &
  load_pids+=($!)
  track $!
done
for k in Left Right Left Right Left Right Up Up Down Down; do hold "$k" "both cores busy"; done
for pid in "${load_pids[@]}"; do stop_process "$pid"; done

# --- full screen -----------------------------------------------------------
# F4: the window fills the screen, the menu bar stays at the top, and the
# whole window's picture is drawn scaled up by the largest whole factor that
# fits below the menu bar, centred on black.
key F4
sleep 1
geometry "$main"
[ "$X $Y $WIDTH $HEIGHT" = "0 0 1920 1080" ] || fail "full screen is ${WIDTH}x${HEIGHT} at $X,$Y, not the whole screen"
shot 9-fullscreen
menu_full=$menu_height
k=$(( (1080 - menu_full) / 434 < 1920 / 631 ? (1080 - menu_full) / 434 : 1920 / 631 ))
[ "$k" = 2 ] || fail "expected a scale of 2 on 1920x1080, the script computed $k"
fx=$(( (1920 - 631 * k) / 2 ))
fy=$(( menu_full + (1080 - menu_full - 434 * k) / 2 ))
light=$(count_pixels 9-fullscreen 0 0 1920 "$menu_full" 'r>0.7 && g>0.7 && b>0.7')
[ "$light" -gt $((1920 * menu_full / 2)) ] || fail "full screen: no menu bar at the top ($light light pixels)"
expect_pixel 9-fullscreen $((fx - 20)) $((fy + 100)) 0,0,0 "full screen: black left of the picture"
expect_pixel 9-fullscreen $((fx + 631 * k + 20)) $((fy + 100)) 0,0,0 "full screen: black right of the picture"
for y in 64 136 208 280; do  # the four counter panels, scaled
  expect_pixel 9-fullscreen $((fx + (426 + 6) * k)) $((fy + (y + 6) * k)) 0,64,0 "full screen: counter panel at y=$y"
done
lime=$(count_pixels 9-fullscreen $((fx + 430 * k)) $((fy + 68 * k)) $((83 * k)) $((33 * k)) 'r<0.1 && g>0.95 && b<0.1')
[ "$lime" -gt 80 ] || fail "full screen: the time's lime digits are missing ($lime pixels)"
life=$(count_pixels 9-fullscreen $((fx + 372 * k)) $((fy + 268 * k)) $((45 * k)) $((45 * k)) 'r>0.5 || g>0.5 || b>0.5')
[ "$life" -gt 200 ] || fail "full screen: no life icon in the last slot ($life pixels)"
# The threat column: raised outer bevel (white top left), lowered inner one.
# Each bevel is 2 k pixels wide.
expect_pixel 9-fullscreen $((fx + 522 * k + 1)) $((fy + 100 * k)) 255,255,255 "full screen: threat column's outer bevel"
expect_pixel 9-fullscreen $((fx + 524 * k + 1)) $((fy + 100 * k)) 128,128,128 "full screen: threat column's inner bevel"
# The queen, scaled, on the square she stands on.
[ "$(queen_square 9-fullscreen "$fx" "$fy" $((360 * k)))" = "$queen" ] ||
  fail "full screen: the queen is not shown on ($queen)"
step "full screen: ${WIDTH}x${HEIGHT}, the window drawn ${k}x at $fx,$fy"
# The keys work in full screen.
key Left
sleep 0.4
shot 10-fullscreen-moved
moved_to="$((${queen% *} - 1)) 8"
[ "$(queen_square 10-fullscreen-moved "$fx" "$fy" $((360 * k)))" = "$moved_to" ] ||
  fail "full screen: Left did not take the queen to ($moved_to)"
# F4 and Esc each bring the window back where it was.
for leave in F4 Escape; do
  if [ "$leave" = Escape ]; then
    key F4
    sleep 1
    geometry "$main"
    [ "$WIDTH" = 1920 ] || fail "F4 did not go to full screen a second time"
  fi
  key "$leave"
  sleep 1
  geometry "$main"
  [ "$X $Y $WIDTH $HEIGHT" = "$window_geometry" ] ||
    fail "leaving full screen by $leave: the window is at $X $Y $WIDTH $HEIGHT, not back at $window_geometry"
done
shot 11-window-again
keys_reach_game 12-after-fullscreen "after full screen"

# --- quit by the window manager's Alt+F4, answering Ja -----------------------
key alt+F4
wait_window 'Best.*tigung' >/dev/null || fail "closing did not ask"
answer_ja_and_expect_exit

step "squares moved per held key:"
printf 'e2e openbox:   %s\n' "${hold_report[@]}"
step "screenshots in $dir"
step "1 passed, 0 failed"
