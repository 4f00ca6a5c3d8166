#!/usr/bin/env bash
# The window's longest repaint gap while deals that need no guessing are
# made: the program on two cores that two busy loops keep busy, "Ohne
# Raten" with two sets and the protected row off, ten New games in a row
# (each one's question answered Ja), and the probe of repaint_probe.cpp
# uncovering a corner of the board every 20 ms meanwhile, under Xvfb.
#   bench/measure_repaint_gap.sh [program] [probe] [seed]
# Defaults: build/shell/quadrilla, build/bench/repaint_probe, seed 1.
# Prints every gap in the run's folder and the summary line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/display.sh"
source "$root/scripts/lib/report.sh"
report_as "repaint gap"
program=$(realpath "${1:-$root/build/shell/quadrilla}")
probe=$(realpath "${2:-$root/build/bench/repaint_probe}")
seed=${3:-1}
cores=0,1
games=10
seconds_per_game=2.5
dir=$(mktemp -d /tmp/repaint-gap.XXXXXX)
at_exit "rm -rf '$dir/home'"
step "output in $dir"

key() { xdotool key --clearmodifiers "$@"; sleep 0.15; }

start_xvfb 1024x768x24 "$dir/xvfb.log" || fail "Xvfb did not start"
for core in ${cores//,/ }; do
  taskset -c "$core" sh -c 'while :; do :; done' &
  track $!
done
mkdir -p "$dir/home"
(cd "$dir" && exec env HOME="$dir/home" XDG_DATA_HOME="$dir/home" XDG_CONFIG_HOME="$dir/home" \
  SDL_AUDIODRIVER=dummy taskset -c "$cores" "$program" --seed "$seed" >"$dir/quadrilla.log" 2>&1) &
app_pid=$!
track "$app_pid"
info=$(wait_window Programminfo 60 "$app_pid") || fail "no program info"
xdotool windowfocus --sync "$info" 2>/dev/null || true
key Return
main=$(wait_window "$(main_title "$program")" 30 "$app_pid") || fail "no main window"
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=$((HEIGHT - 434))
# Two sets, the protected row off, "Ohne Raten" on: no game yet, so no question.
key alt+o d
key alt+o g
key alt+o o
# The options menu as chosen, for the record.
key alt+o
import -window root "$dir/options.png" 2>/dev/null || true
key Escape

duration=$(awk -v g="$games" -v s="$seconds_per_game" 'BEGIN { print g * s + 1 }')
"$probe" "$main" 8 $((menu_height + 8)) "$duration" >"$dir/gaps.txt" &
probe_pid=$!
track "$probe_pid"
for game in $(seq "$games"); do
  key alt+s n
  # From the second game on, New game asks whether to abandon the one running.
  if [ "$game" -gt 1 ]; then key alt+j; fi
  sleep "$seconds_per_game"
done
wait "$probe_pid" || fail "the probe failed"
untrack "$probe_pid"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$dir/quadrilla.log")"
import -window root "$dir/end.png" 2>/dev/null || true
step "$(tail -1 "$dir/gaps.txt")"
