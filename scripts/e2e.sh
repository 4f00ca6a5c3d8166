#!/usr/bin/env bash
# End to end, as a player would, in two runs of the real program:
#
# 1. Bare Xvfb (1024x768, no window manager): starts in an empty folder,
#    answers the program info with the mouse, chooses two sets of figures and
#    starts a game from the menu, moves the queen with the arrow keys, marks
#    squares with the mouse round after round until the game is lost, enters
#    a name for the high-score list and checks the file. Also prints start-up
#    time, memory and CPU of a round.
# 2. Xvfb (1920x1080) with the openbox window manager: keys reach the game
#    after every message box; the close box asks before quitting; a held
#    arrow key moves the queen one square, with both cores busy too; full
#    screen fills the screen and shows the whole window scaled up.
#
# Screenshots are taken on the way and checked at known pixels; they stay in
# the output folder.
#
#   scripts/e2e.sh   builds the program in the test build build/ when that
#                    exists (scripts/test.sh makes it), else afresh in
#                    build-e2e/ (E2E_REUSE_BUILD=1 keeps that one);
#                    output in <build>/e2e/
#
# Driven with xdotool through the X server only; the program has no test
# switch. On bare Xvfb windows have no frames and the client area starts
# right below the menu bar.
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
mkdir -p "$out"

dir=        # the current run's folder
log=        # the program's output in this run
xvfb_pid=
wm_pid=
app_pid=
load_pids=()

fail() {
  echo "e2e: FAIL: $*" >&2
  [ -n "$log" ] && [ -f "$log" ] && sed 's/^/  program: /' "$log" >&2
  exit 1
}
step() { echo "e2e: $*"; }

stop_all() {
  local pid
  for pid in ${load_pids[@]+"${load_pids[@]}"} $app_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  load_pids=()
  app_pid=
  wm_pid=
  xvfb_pid=
}
trap stop_all EXIT

# --- X server ----------------------------------------------------------
# Starts Xvfb with a screen of this size for the run named; the server
# picks a free display number itself and tells it.
start_x() {  # run WIDTHxHEIGHTxDEPTH
  dir=$out/$1
  log=$dir/quadrilla.log
  mkdir -p "$dir/work"
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(head -1 "$dir/display")
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
}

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
# Sets X, Y, WIDTH, HEIGHT of a window, its client area without the window
# manager's frame (xdotool counts the frame's offset twice).
geometry() {
  eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {print "X=" $2+0}
    /Absolute upper-left Y/ {print "Y=" $2+0} /Width/ {print "WIDTH=" $2+0} /Height/ {print "HEIGHT=" $2+0}')"
}
# Answers Ja to the quit question and expects the program to end cleanly.
answer_ja_and_expect_exit() {
  key alt+j
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Ja"
  wait "$app_pid" || fail "the program ended with an error"
  app_pid=
  stop_all
}
shot() { import -window root "$dir/$1.png"; }
# The colour of one pixel of a screenshot as "r,g,b".
pixel() {
  convert "$dir/$1.png" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
expect_pixel() {  # shot x y r,g,b what
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) of $1.png is $got, expected $4"
}
# How many pixels of a rectangle of a screenshot match a colour test.
count_pixels() {  # shot x y w h fx-condition
  convert "$dir/$1.png" -crop "$4x$5+$2+$3" +repage -fx "$6 ? 1 : 0" -format '%[fx:int(mean*w*h+0.5)]' info:
}
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.05; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.1; }

start_program() {
  (cd "$dir/work" && exec env SDL_AUDIODRIVER=dummy "$program" >"$log" 2>&1) &
  app_pid=$!
}

# Waits for the main window; sets main, its geometry, menu_height and the
# client area's origin cx, cy on the screen.
find_main_window() {
  main=$(wait_window 'Quadrilla V1\.11') || fail "no main window"
  sleep 0.5
  geometry "$main"
  menu_height=$((HEIGHT - 434))
  cx=$X
  cy=$((Y + menu_height))
  [ "$WIDTH" = 631 ] || fail "client area is $WIDTH wide, not 631"
  [ "$menu_height" -gt 10 ] && [ "$menu_height" -lt 60 ] || fail "odd menu bar height $menu_height"
}

# The square the white queen stands on, as "col row", from one screenshot:
# the only square with near-white, colourless pixels (her body); the board,
# the lids and the black figures, crossed out or not, have none. Empty
# unless exactly one square shows her. The play field may be given scaled
# (full screen).
queen_square() {  # shot [left top size]
  convert "$dir/$1.png" -crop "${4:-360}x${4:-360}+${2:-$cx}+${3:-$cy}" +repage \
    -colorspace HCL -separate \( -clone 1 -threshold 8% -negate \) \( -clone 2 -threshold 75% \) \
    -delete 0-2 -compose multiply -composite -scale 8x8 -depth 16 -compress none pgm:- |
    awk 'NR > 3 { for (i = 1; i <= NF; i++) { n++; if ($i > 500) { c++; q = (n - 1) % 8 + 1 " " int((n - 1) / 8) + 1 } } }
         END { if (c == 1) print q }'
}
# The arrow buttons are on (the up glyph has its yellow hand): the round runs.
arrows_on() {  # shot
  local yellow
  yellow=$(count_pixels "$1" $((cx + 50)) $((cy + 366)) 18 18 'r>0.8 && g>0.7 && b<0.3')
  [ "$yellow" -gt 5 ]
}

# =======================================================================
# Run 1: bare Xvfb
# =======================================================================
step "--- bare Xvfb, 1024x768"
start_x bare 1024x768x24

# --- start: the program info comes first -------------------------------
step "starting $program"
start=$(date +%s.%N)
start_program
info=$(wait_window Programminfo) || fail "no program info dialog"
shown=$(date +%s.%N)
startup_ms=$(echo "($shown - $start) * 1000 / 1" | bc)
xdotool search --onlyvisible --name '^Quadrilla V1.11$' >/dev/null 2>&1 &&
  fail "the main window is shown before the program info is closed"
sleep 0.3
shot 1-programminfo
geometry "$info"
[ "$WIDTH" = 449 ] && [ "$HEIGHT" = 391 ] || fail "program info is ${WIDTH}x${HEIGHT}, not 449x391"
[ -f "$dir/work/Highscore.qdl" ] || fail "no default high-score file before the program info"
# The dialog is black around its picture.
expect_pixel 1-programminfo $((X + 2)) $((Y + 340)) 0,0,0 "program info background"
click $((X + 187 + 37)) $((Y + 360 + 12))
wait_gone Programminfo || fail "program info did not close on OK"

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
wait_gone 'Best.*tigung' || fail "the confirmation did not close"
lost=$(wait_window Information) || fail "no game-over question"
xdotool windowfocus --sync "$lost" 2>/dev/null || true
shot 9-gameover
key alt+n
wait_gone Information || fail "the game-over question did not close"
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

# =======================================================================
# Run 2: a window manager (openbox) on a 1920x1080 screen
# =======================================================================
step "--- openbox, 1920x1080"
start_x wm 1920x1080x24
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"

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
start_program
info=$(wait_window Programminfo) || fail "no program info dialog"
sleep 0.3
shot 1-programminfo
geometry "$info"
# Centred on the screen; the window manager may move it down by its title bar.
centred() { [ $(((X + WIDTH / 2 - 960) ** 2)) -le 100 ] && [ $(((Y + HEIGHT / 2 - 540) ** 2)) -le 3600 ]; }
centred ||
  fail "program info not centred: ${WIDTH}x${HEIGHT} at $X,$Y"
click $((X + 187 + 37)) $((Y + 360 + 12))
wait_gone Programminfo || fail "program info did not close on OK"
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
wait_gone Programminfo || fail "the program info did not close on Return"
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
wait_gone 'Best.*tigung' || fail "the close question did not go on Nein"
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
wait_gone 'Best.*tigung' || fail "the question of \"Neues Rätsel\" did not close"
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
for _ in 1 2; do
  sh -c 'while :; do :; done' &
  load_pids+=($!)
done
for k in Left Right Left Right Left Right Up Up Down Down; do hold "$k" "both cores busy"; done
kill "${load_pids[@]}" 2>/dev/null || true
wait "${load_pids[@]}" 2>/dev/null || true
load_pids=()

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
printf 'e2e:   %s\n' "${hold_report[@]}"
step "screenshots in $out"
step "2 passed, 0 failed"
