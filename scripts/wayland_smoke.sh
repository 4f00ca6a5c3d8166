#!/usr/bin/env bash
# CI: the game on Wayland, with Qt's Wayland plugin (not the offscreen
# platform), under weston:
#  1. weston's headless backend and the smoke test tests/shell/wayland_smoke.cpp:
#     the program info shows, the main window follows, a held arrow key moves
#     the queen one square, closing asks "Programm beenden?". The headless
#     backend has no keyboard, so the test gives the mapped windows the
#     keyboard and sends the keys the way Qt's plugin delivers them.
#  2. The real program with real keys: weston's X11 backend inside Xvfb, keys
#     from xdotool through the compositor. Checked in the Wayland protocol log
#     (WAYLAND_DEBUG) and on screenshots: program info, main window, a held
#     Left key reaches the program as one press and one release and moves the
#     queen one square, three times; F4 shows the game in full screen and
#     Esc brings the window back painted whole (the four counter panels, the
#     queen, a closed lid); quitting asks.
#   scripts/wayland_smoke.sh [BUILD_DIR]      default: build
# Compiles under the build lock (scripts/lib/display.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/lib/display.sh
source scripts/lib/report.sh
report_as wayland
speak_german
build=${1:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
build_lock cmake --build "$build" --target wayland_smoke quadrilla
smoke=$PWD/$build/tests/shell/wayland_smoke
program=$PWD/$build/shell/quadrilla
[ -x "$smoke" ] || fail "no $smoke (qt6-base-private-dev missing?)"
title=$(main_title "$program")

out=$PWD/$build/wayland
rm -rf "$out"
mkdir -p "$out/work"
private_user_folders "$out/xdg"
export XDG_RUNTIME_DIR=$out/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=quadrilla-smoke

# --- 1. the smoke test under the headless backend ---------------------------
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
  --idle-time=0 --log="$out/weston.log" >/dev/null 2>&1 &
weston_pid=$!
track "$weston_pid"
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$out/weston.log" >&2; fail "weston did not start"; }
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy
unset DISPLAY

step "smoke test against weston $(weston --version | awk '{print $2}'), headless"
# Qt's Wayland input method reaches for the seat when a window gets the
# keyboard, and the headless compositor has none: the plain compose input
# method stands in for it here.
(cd "$out/work" && QT_IM_MODULE=compose "$smoke") || fail "smoke test"

stop_process "$weston_pid"

# --- 2. the real program, real keys: weston's X11 backend in Xvfb ----------
start_xvfb 1280x1024x24 "$out/xvfb.log" || fail "Xvfb did not start"
socket=quadrilla-x11
weston --backend=x11-backend.so --use-pixman --socket="$socket" --width=1024 --height=768 \
  --idle-time=0 --log="$out/weston-x11.log" >/dev/null 2>&1 &
track $!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$out/weston-x11.log" >&2; fail "weston (X11 backend) did not start"; }

log=$out/program.log
mkdir -p "$out/work-x11"
(cd "$out/work-x11" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client "$program" >"$log" 2>&1) &
app_pid=$!
track "$app_pid"

wait_log() {  # extended regex, what
  for _ in $(seq 200); do
    grep -qE "$1" "$log" && return 0
    kill -0 "$app_pid" 2>/dev/null || { tail -5 "$log" >&2; fail "the program ended while waiting for $2"; }
    sleep 0.05
  done
  fail "no $2"
}
keys_sent() { grep -cE 'wl_keyboard@[0-9]+\.key\(' "$log" || true; }
shot() { import -window root "$out/$1.png"; }
# How many pixels of a rectangle of a screenshot match a colour test.
count_pixels() {  # shot x y w h fx-condition
  convert "$out/$1.png" -crop "$4x$5+$2+$3" +repage -fx "$6 ? 1 : 0" -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The compositor places the main window where it likes: its client area is
# found by the four dark green counter panels at (426, 64) in it, all four
# shown (91x257 from the first one's top to the last one's bottom).
find_client_area() {  # shot; sets cx, cy
  local box
  box=$(convert "$out/$1.png" -fill black +opaque "rgb(0,64,0)" -format "%@" info:)
  [[ $box =~ ^91x257\+([0-9]+)\+([0-9]+)$ ]] || fail "not all four counter panels on $1.png ($box)"
  cx=$((BASH_REMATCH[1] - 426))
  cy=$((BASH_REMATCH[2] - 64))
}
# A queen's square: its lid open (hardly any wood) and the queen's dark outline.
queen_on() {  # shot col row
  local x=$((cx + ($2 - 1) * 45)) y=$((cy + ($3 - 1) * 45)) dark wood
  dark=$(count_pixels "$1" "$x" "$y" 45 45 'r<0.15 && g<0.15 && b<0.15')
  wood=$(count_pixels "$1" "$x" "$y" 45 45 'r>g+0.12 && g>b+0.05')
  [ "$dark" -gt 100 ] && [ "$wood" -lt 500 ]
}
# A closed lid: wood nearly all over the square.
lid_closed() {  # shot col row
  local x=$((cx + ($2 - 1) * 45)) y=$((cy + ($3 - 1) * 45))
  [ "$(count_pixels "$1" "$x" "$y" 45 45 'r>g+0.12 && g>b+0.05')" -gt 1000 ]
}
configures() { grep -cE 'xdg_toplevel@[0-9]+\.configure\(' "$log" || true; }
# Opens the Spiel menu with Alt+S and waits until weston shows it. On a busy
# machine the popup may come after Alt is already up; weston then refuses
# its grab (popup_done at once) and the menu closes: Alt+S again.
popups_shown() { grep -cE 'xdg_popup@[0-9]+\.configure\(' "$log" || true; }
popups_refused() { grep -cE 'xdg_popup@[0-9]+\.popup_done\(' "$log" || true; }
open_game_menu() {
  local attempt shown refused
  for attempt in 1 2 3 4 5; do
    shown=$(popups_shown) refused=$(popups_refused)
    xdotool key alt+s
    for _ in $(seq 100); do
      [ "$(popups_shown)" -gt "$shown" ] || [ "$(popups_refused)" -gt "$refused" ] && break
      sleep 0.05
    done
    sleep 0.3
    [ "$(popups_shown)" -gt "$shown" ] && [ "$(popups_refused)" = "$refused" ] && return 0
    step "the Spiel menu did not stay open (attempt $attempt), again"
  done
  fail "the Spiel menu did not open"
}

wait_log 'set_title\("Programminfo"\)' "program info window"
wait_log 'set_app_id\("io\.github\.quadrilla\.Quadrilla"\)' "app id of the desktop file"
wait_log 'wl_keyboard@[0-9]+\.enter\(' "keyboard focus"
grep -qE 'wl_keyboard@[0-9]+\.repeat_info\(40, 400\)' "$log" || fail "no key repeat info from weston"
sleep 0.3
shot x11-1-programminfo
xdotool key Return
wait_log "set_title\\(\"$title\"\\)" "main window after the program info"
sleep 0.5
open_game_menu
xdotool key n
sleep 0.8
shot x11-2-newgame
find_client_area x11-2-newgame
step "main window's client area placed by weston at ($cx, $cy)"
queen_on x11-2-newgame 8 8 || fail "no queen on the start square"

col=8
for hold in 1 2 3; do
  before=$(keys_sent)
  xdotool keydown Left
  sleep 1.5
  xdotool keyup Left
  sleep 0.5
  sent=$(( $(keys_sent) - before ))
  [ "$sent" = 2 ] || fail "hold $hold: weston sent $sent key events, not one press and one release"
  col=$((col - 1))
  shot "x11-3-hold$hold"
  queen_on "x11-3-hold$hold" "$col" 8 || fail "hold $hold: the queen is not on ($col, 8)"
  queen_on "x11-3-hold$hold" $((col - 1)) 8 && fail "hold $hold: the queen went on to ($((col - 1)), 8)"
done
step "three held Left keys (1.5 s each, one press and one release from weston): the queen moved 8 -> 5, one square each"

# Full screen and back. Leaving it, weston answers after the program has
# painted the restored window, and Qt's plugin puts its frame back around
# it in a new buffer: the whole window must be painted again then.
window_at="$cx, $cy"
xdotool key F4
wait_log 'xdg_toplevel@[0-9]+\.configure\(1024, 768,' "full-screen configure from weston"
sleep 0.8
shot x11-4-fullscreen
find_client_area x11-4-fullscreen
[ "$cx, $cy" != "$window_at" ] || fail "F4: the game did not move to the middle of the screen"
queen_on x11-4-fullscreen "$col" 8 || fail "F4: no queen on ($col, 8)"
before=$(configures)
xdotool key Escape
wait_log 'xdg_toplevel@[0-9]+\.unset_fullscreen\(' "unset_fullscreen after Esc"
for _ in $(seq 100); do [ "$(configures)" -gt "$before" ] && break; sleep 0.05; done
[ "$(configures)" -gt "$before" ] || fail "Esc: no configure from weston"
sleep 0.8
shot x11-5-fullscreen-left
find_client_area x11-5-fullscreen-left
queen_on x11-5-fullscreen-left "$col" 8 || fail "Esc: no queen on ($col, 8)"
lid_closed x11-5-fullscreen-left 1 1 || fail "Esc: the lid on (1, 1) is not painted"
step "F4 showed the game in full screen, Esc brought the window back painted whole (at ($cx, $cy), before ($window_at))"

open_game_menu
xdotool key b
wait_log 'set_title\("Best.tigung"\)' "question before quitting"
sleep 0.3
shot x11-6-quit
xdotool key alt+j
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Ja"
untrack "$app_pid"
wait "$app_pid" || fail "the program ended with an error"
step "quitting asked, Ja ended the program; screenshots in $out"
step "2 passed, 0 failed"
