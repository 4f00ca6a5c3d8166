#!/usr/bin/env bash
# Makes the screenshots of the software-centre data (docs/screenshots/) with
# the real program under Xvfb: the program info at start, then a round with
# two sets of figures in progress after a few moves and marks. The deal is
# random, so every run shows another round.
#   scripts/screenshots.sh [PROGRAM]     default: build-pkg/shell/quadrilla
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=$(realpath "${1:-build-pkg/shell/quadrilla}")
out=$root/docs/screenshots
mkdir -p "$out"
source scripts/lib/display.sh
speak_german
work=$(mktemp -d)
at_exit 'rm -rf "$work"'
private_user_folders "$work/xdg"
title=$(main_title "$program")
start_xvfb 1024x768x24

# Waits for a window by its title; prints its id.
window() { wait_window "$1" || { echo "screenshots: no window '$1'" >&2; return 1; }; }
# Writes a window as PNG without time stamps, so an unchanged picture keeps its bytes.
shot() { import -window "$1" -strip -define png:exclude-chunks=date,time "$out/$2"; }

(cd "$work" && exec env SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1) &
track $!
info=$(window Programminfo)
sleep 0.5
shot "$info" programminfo.png
eval "$(xdotool getwindowgeometry --shell "$info")"
xdotool mousemove --sync $((X + 224)) $((Y + 372)) click 1

main=$(window "$title")
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$main")"
cx=$X
cy=$((Y + HEIGHT - 434))  # the client area lies below the menu bar
# Two sets of figures, then a new game.
xdotool key --clearmodifiers alt+o; sleep 0.3
xdotool key d; sleep 0.3
xdotool key --clearmodifiers alt+s; sleep 0.3
xdotool key n; sleep 0.8
# Along the bottom row, which the protected area keeps free.
for _ in 1 2 3 4; do xdotool key Left; sleep 0.3; done
# Marks, until three figures are crossed out or three marks were wrong: a
# mark that leaves the error counter as it was found a figure.
errors_panel() {
  import -window "$main" -crop "91x41+426+$((cy - Y + 208))" -depth 8 rgb:- | md5sum
}
found=0
wrong=0
for square in "2 3" "6 2" "4 6" "7 5" "1 1" "3 4" "5 3" "8 6" "2 7" "6 1" "4 2" "7 7"; do
  read -r col row <<<"$square"
  before=$(errors_panel)
  xdotool mousemove --sync $((cx + (col - 1) * 45 + 22)) $((cy + (row - 1) * 45 + 22)) click 1
  sleep 0.6
  if [ "$(errors_panel)" = "$before" ]; then found=$((found + 1)); else wrong=$((wrong + 1)); fi
  [ "$found" -ge 3 ] || [ "$wrong" -ge 3 ] && break
done
xdotool mousemove $((cx + 700)) $((cy + 300))  # the pointer out of the picture
sleep 1.5
shot "$main" round.png
identify "$out/programminfo.png" "$out/round.png"
