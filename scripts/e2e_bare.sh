#!/usr/bin/env bash
# End to end, as a player would, on bare Xvfb (1024x768, no window manager):
# starts the real program in an empty folder, answers the program info with
# the mouse, chooses two sets of figures and starts a game from the menu,
# moves the queen with the arrow keys, marks squares with the mouse round
# after round until the game is lost, enters a name for the high-score list
# and checks the file. Also prints start-up time, memory and CPU of a round.
#
# Screenshots are taken on the way and checked at known pixels; they stay in
# the output folder (see scripts/lib/e2e.sh for the build and the folders).
#   scripts/e2e_bare.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/lib/e2e.sh
e2e_start bare 1024x768x24

# --- start: the program info comes first -------------------------------
step "starting $program"
start_program_showing Programminfo || fail "no program info dialog"
info=$window
shown=$(date +%s.%N)
startup_ms=$(echo "($shown - $app_started) * 1000 / 1" | bc)
xdotool search --onlyvisible --name "^$main_title$" >/dev/null 2>&1 &&
  fail "the main window is shown before the program info is closed"
sleep 0.3
shot 1-programminfo
geometry "$info"
[ "$WIDTH" = 449 ] && [ "$HEIGHT" = 391 ] || fail "program info is ${WIDTH}x${HEIGHT}, not 449x391"
[ -f "$dir/work/Highscore.qdl" ] || fail "no default high-score file before the program info"
# The dialog is black around its picture.
expect_pixel 1-programminfo $((X + 2)) $((Y + 340)) 0,0,0 "program info background"
click $((X + 187 + 37)) $((Y + 360 + 12))
wait_window_gone Programminfo || fail "program info did not close on OK"

# --- the main window ---------------------------------------------------
find_main_window
shot 2-nogame
for y in 64 136 208 280; do  # the four dark green counter panels
  expect_pixel 2-nogame $((cx + 426 + 6)) $((cy + y + 6)) 0,64,0 "counter panel at y=$y"
done
expect_pixel 2-nogame $((cx + 10)) $((cy + 420)) 0,0,0 "black window"
# The menu bar keeps the desktop's light colours on the black window.
light=$(count_pixels 2-nogame "$cx" "$Y" 631 "$menu_height" 'r>0.7 && g>0.7 && b>0.7')
[ "$light" -gt $((631 * menu_height / 2)) ] || fail "the menu bar is not light ($light pixels)"

# Two sets of figures (the options menu by its access keys), then
# "Spiel" > "Neu" with the mouse.
xdotool windowfocus --sync "$main" 2>/dev/null || true
key alt+o
sleep 0.2
key d
sleep 0.2
click $((cx + 20)) $((Y + menu_height / 2))
sleep 0.4
shot 3-menu
click $((cx + 30)) $((cy + 12))
sleep 0.6
shot 4-newgame
# The queen stands on the start square, bottom right, and the time is lime.
[ "$(queen_square 4-newgame)" = "8 8" ] || fail "no white queen on the start square (and nowhere else)"
lime=$(count_pixels 4-newgame $((cx + 430)) $((cy + 68)) 83 33 'r<0.1 && g>0.95 && b<0.1')
[ "$lime" -gt 20 ] || fail "the time is not shown in lime ($lime pixels)"
arrows_on 4-newgame || fail "the up button did not come on"

# --- move the queen with the keyboard along the protected bottom row ----
key Left Left Left
sleep 0.5
shot 5-moved
queen=$(queen_square 5-moved)
[ "$queen" = "5 8" ] || fail "the arrow keys took the queen to '$queen', not to (5, 8)"
key shift+Right
sleep 0.3

# --- mark squares round after round until the game is lost -------------
rss_kb=
cpu=
xcpu=
for round in 1 2 3 4 5 6 7 8 9 10 11 12; do
  if [ "$round" = 1 ]; then
    # Measured while the first round runs.
    rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$app_pid/status")
    t0=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
    x0=$(awk '{print $14 + $15}' "/proc/$xvfb_pid/stat")
    sleep 5
    t1=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
    x1=$(awk '{print $14 + $15}' "/proc/$xvfb_pid/stat")
    cpu=$(echo "scale=1; ($t1 - $t0) * 100 / $(getconf CLK_TCK) / 5" | bc)
    xcpu=$(echo "scale=1; ($x1 - $x0) * 100 / $(getconf CLK_TCK) / 5" | bc)
  fi
  # Left clicks on every square of rows 1 to 7, top left first. Each hits a
  # figure (crossed out, points) or is an error; the fifth error explodes
  # the queen, after which the field takes no more marks.
  args=()
  for row in 1 2 3 4 5 6 7; do
    for col in 1 2 3 4 5 6 7 8; do
      args+=(mousemove --sync $((cx + (col - 1) * 45 + 22)) $((cy + (row - 1) * 45 + 22)) click 1 sleep 0.03)
    done
  done
  xdotool "${args[@]}"
  sleep 0.5
  [ "$round" = 1 ] && shot 6-marked
  key w
  sleep 0.5
  if xdotool search --onlyvisible --name '^Highscoreeintrag$' >/dev/null 2>&1; then
    step "game over after round $round"
    break
  fi
done

# --- the name for the high-score list -----------------------------------
entry=$(wait_window Highscoreeintrag) || fail "the game did not end with a high-score entry"
shot 7-name
xdotool windowfocus --sync "$entry" 2>/dev/null || true
xdotool type --delay 30 "Erika"
key Return
confirm=$(wait_window 'Best.*tigung') || fail "no confirmation of the name"
xdotool windowfocus --sync "$confirm" 2>/dev/null || true
shot 8-confirm
key alt+j
wait_window_gone 'Best.*tigung' || fail "the confirmation did not close"
lost=$(wait_window Information) || fail "no game-over question"
xdotool windowfocus --sync "$lost" 2>/dev/null || true
shot 9-gameover
key alt+n
wait_window_gone Information || fail "the game-over question did not close"
sleep 0.3
shot 10-after

# --- the high-score file ------------------------------------------------
file=$dir/work/Highscore.qdl
[ "$(stat -c %s "$file")" = 1300 ] || fail "Highscore.qdl is not 1300 bytes"
length=$(od -An -tu1 -j0 -N1 "$file" | tr -d ' ')
name=$(dd if="$file" bs=1 skip=1 count=5 2>/dev/null)
score=$(od -An -td4 -j256 -N4 "$file" | tr -d ' ')
[ "$length" = 5 ] && [ "$name" = Erika ] || fail "first place is not Erika (length $length, '$name')"
[ "$score" -gt 0 ] || fail "first place has score $score"
second=$(dd if="$file" bs=1 skip=261 count=6 2>/dev/null)
[ "$second" = "(leer)" ] || fail "second place is '$second', not (leer)"
step "high-score file: Erika with $score points on top"

# After the lost game every life is gone and the play field is off.
life=$(count_pixels 10-after $((cx + 372)) $((cy + 28)) 45 45 'r>0.5 || g>0.5 || b>0.5')
[ "$life" -lt 3 ] || fail "a life icon is still shown after the game was lost"

# --- quit through the menu, answering the question -----------------------
xdotool windowfocus --sync "$main" 2>/dev/null || true
key alt+s
sleep 0.2
key b
quit=$(wait_window 'Best.*tigung') || fail "quitting did not ask"
xdotool windowfocus --sync "$quit" 2>/dev/null || true
answer_ja_and_expect_exit

step "start to program info on screen: ${startup_ms} ms"
step "resident memory during a round: $((rss_kb / 1024)) MB (${rss_kb} kB VmRSS)"
step "CPU during a running round: ${cpu} % of one core, Xvfb ${xcpu} % (5 s of /proc/PID/stat)"
step "screenshots in $dir"
step "1 passed, 0 failed"
