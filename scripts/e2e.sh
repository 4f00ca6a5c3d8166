#!/usr/bin/env bash
# End to end, as a player would: starts the program under Xvfb in an empty
# folder, answers the program info with the mouse, chooses
# two sets of figures and starts a game from the menu, moves the queen with
# the arrow keys, marks squares with the mouse round after round until the
# game is lost, enters a name for the high-score list and checks the file.
# Screenshots are taken on the way and checked at known pixels; they stay in
# the output folder. Also prints start-up time, memory and CPU of a round.
#
#   scripts/e2e.sh   builds the program in the test build build/ when that
#                    exists (scripts/test.sh makes it), else afresh in
#                    build-e2e/ (E2E_REUSE_BUILD=1 keeps that one);
#                    output in <build>/e2e/
#
# Driven with xdotool through the X server only; the program has no test
# switch. Xvfb runs without a window manager, so windows have no frames and
# the client area starts right below the menu bar.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh

build=$root/build
if [ -f "$build/CMakeCache.txt" ]; then
  # Other builds may be running in the same folder: one at a time.
  flock /tmp/qb.lock cmake --build "$build" --target quadrilla
else
  build=$root/build-e2e
  if [ "${E2E_REUSE_BUILD:-0}" != 1 ]; then rm -rf "$build"; fi
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DQUADRILLA_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$build" --target quadrilla
fi
program=$build/shell/quadrilla

out=$build/e2e
rm -rf "$out"
mkdir -p "$out/work"
log=$out/quadrilla.log

fail() {
  echo "e2e: FAIL: $*" >&2
  [ -f "$log" ] && sed 's/^/  program: /' "$log" >&2
  exit 1
}
step() { echo "e2e: $*"; }

# --- X server ----------------------------------------------------------
# The server picks a free display number itself and tells it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.05; done
display=:$(head -1 "$out/display")
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

# --- helpers -----------------------------------------------------------
# Waits until a visible window's whole title matches this pattern; prints its id.
wait_window() {
  local title=$1 id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.05
  done
  return 1
}
wait_gone() {
  local title=$1
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}
# Sets X, Y, WIDTH, HEIGHT of a window.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
shot() { import -window root "$out/$1.png"; }
# The colour of one pixel of a screenshot as "r,g,b".
pixel() {
  convert "$out/$1.png" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
expect_pixel() {  # shot x y r,g,b what
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) of $1.png is $got, expected $4"
}
# How many pixels of a rectangle of a screenshot match a colour test.
count_pixels() {  # shot x y w h fx-condition
  convert "$out/$1.png" -crop "$4x$5+$2+$3" +repage -fx "$6 ? 1 : 0" -format '%[fx:int(mean*w*h+0.5)]' info:
}
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.05; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.1; }

# --- start: the program info comes first -------------------------------
step "starting $program"
start=$(date +%s.%N)
(cd "$out/work" && exec env SDL_AUDIODRIVER=dummy "$program" >"$log" 2>&1) &
app_pid=$!
info=$(wait_window Programminfo) || fail "no program info dialog"
shown=$(date +%s.%N)
startup_ms=$(echo "($shown - $start) * 1000 / 1" | bc)
xdotool search --onlyvisible --name '^Quadrilla V1.11$' >/dev/null 2>&1 &&
  fail "the main window is shown before the program info is closed"
sleep 0.3
shot 1-programminfo
geometry "$info"
[ "$WIDTH" = 449 ] && [ "$HEIGHT" = 391 ] || fail "program info is ${WIDTH}x${HEIGHT}, not 449x391"
[ -f "$out/work/Highscore.qdl" ] || fail "no default high-score file before the program info"
# The dialog is black around its picture.
expect_pixel 1-programminfo $((X + 2)) $((Y + 340)) 0,0,0 "program info background"
click $((X + 187 + 37)) $((Y + 360 + 12))
wait_gone Programminfo || fail "program info did not close on OK"

# --- the main window ---------------------------------------------------
main=$(wait_window 'Quadrilla V1\.11') || fail "no main window"
sleep 0.5
geometry "$main"
menu_height=$((HEIGHT - 434))
cx=$X
cy=$((Y + menu_height))   # client area origin on the screen
[ "$WIDTH" = 631 ] || fail "client area is $WIDTH wide, not 631"
[ "$menu_height" -gt 10 ] && [ "$menu_height" -lt 60 ] || fail "odd menu bar height $menu_height"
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
# A queen's square: its lid is open (hardly any brown wood) and the queen's
# near-black outline shows; a closed lid is all wood, an open square has
# no black.
queen_on() {  # shot col row
  local x=$((cx + ($2 - 1) * 45)) y=$((cy + ($3 - 1) * 45)) dark wood
  dark=$(count_pixels "$1" "$x" "$y" 45 45 'r<0.15 && g<0.15 && b<0.15')
  wood=$(count_pixels "$1" "$x" "$y" 45 45 'r>g+0.12 && g>b+0.05')
  [ "$dark" -gt 100 ] && [ "$wood" -lt 500 ]
}
queen_on 4-newgame 8 8 || fail "no white queen on the start square"
queen_on 4-newgame 7 8 && fail "a queen on a covered square"
lime=$(count_pixels 4-newgame $((cx + 430)) $((cy + 68)) 83 33 'r<0.1 && g>0.95 && b<0.1')
[ "$lime" -gt 20 ] || fail "the time is not shown in lime ($lime pixels)"
# The arrow buttons came on: the up glyph has its yellow hand.
yellow=$(count_pixels 4-newgame $((cx + 50)) $((cy + 366)) 18 18 'r>0.8 && g>0.7 && b<0.3')
[ "$yellow" -gt 5 ] || fail "the up button did not come on"

# --- move the queen with the keyboard along the protected bottom row ----
key Left Left Left
sleep 0.5
shot 5-moved
queen_on 5-moved 5 8 || fail "the queen did not reach square (5, 8) by the arrow keys"
queen_on 5-moved 8 8 && fail "the queen is still on the start square"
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
wait_gone 'Best.*tigung' || fail "the confirmation did not close"
lost=$(wait_window Information) || fail "no game-over question"
xdotool windowfocus --sync "$lost" 2>/dev/null || true
shot 9-gameover
key alt+n
wait_gone Information || fail "the game-over question did not close"
sleep 0.3
shot 10-after

# --- the high-score file ------------------------------------------------
file=$out/work/Highscore.qdl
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
key alt+j
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Ja"
wait "$app_pid" || fail "the program ended with an error"
app_pid=

echo "e2e: start to program info on screen: ${startup_ms} ms"
echo "e2e: resident memory during a round: $((rss_kb / 1024)) MB (${rss_kb} kB VmRSS)"
echo "e2e: CPU during a running round: ${cpu} % of one core, Xvfb ${xcpu} % (5 s of /proc/PID/stat)"
echo "e2e: screenshots in $out"
echo "e2e: 1 passed, 0 failed"
