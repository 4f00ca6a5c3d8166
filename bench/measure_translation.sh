#!/usr/bin/env bash
# What the English translation costs at start: the real program under Xvfb
# (no window manager), started in turns as
#
#   German     the desktop's language unset: no translation of the game's
#              texts is loaded, only Qt's German one, as always
#   English    --language en: the game's English translation and Qt's
#              English plural forms loaded, every text looked up
#   before     (when BASELINE is given) a program built without the
#              translation, started as German
#
# Per start: wall time from exec to the first top-level window mapped (the
# program info, with the main window and its menu already built), the
# process's CPU time by then, and resident memory (VmRSS) at that moment and
# in a running round 2 s after a new game. Prints every run and the median
# per variant; the machine is shared, so compare medians of many runs.
#
#   bench/measure_translation.sh [--runs N] [PROGRAM [BASELINE]]
#
# PROGRAM defaults to build/shell/quadrilla of this checkout (built when
# missing).
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/display.sh"

runs=15
if [ "${1:-}" = --runs ]; then runs=$2; shift 2; fi
program=$(realpath "${1:-$root/build/shell/quadrilla}")
baseline=${2:+$(realpath "$2")}
if [ ! -x "$program" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
  build_lock cmake --build "$root/build" --target quadrilla
fi
fail() { echo "measure_translation: $*" >&2; exit 1; }

work=$(mktemp -d)
at_exit 'rm -rf "$work"'
start_xvfb 1280x1024x24 "$work/xvfb.log" || fail "Xvfb did not start"
mkfifo "$work/xev.fifo"
stdbuf -oL xev -display "$DISPLAY" -root -event substructure >"$work/xev.fifo" 2>"$work/xev.log" &
track $!
exec {xev_fd}<"$work/xev.fifo"
drain_xev() { while IFS= read -r -t 0.05 -u "$xev_fd" _; do :; done; }

variants=(German English)
[ -n "$baseline" ] && variants+=(before)
# The variant's command line and the key of its menu "Spiel" / "Game".
command_of() {
  case $1 in
    German) echo "$program" ;;
    English) echo "$program --language en" ;;
    before) echo "$baseline" ;;
  esac
}
menu_key_of() { [ "$1" = English ] && echo alt+g || echo alt+s; }

usec() { REPLY=$((10#${1/./})); }  # EPOCHREALTIME to microseconds
rss_kb() { REPLY=$(awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0); }
cpu_ms() {  # user + system time of the process, from /proc/PID/stat
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || { REPLY=0; return; }
  read -r -a fields <<<"${stat##*) }"
  REPLY=$(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK)))
}

printf '%-8s %4s %16s %12s %14s %16s\n' variant run "first window, ms" "CPU, ms" "RSS then, KiB" "RSS round, KiB" \
  >"$work/results"
one_run() {  # variant run
  local variant=$1 run=$2 dir line t='' cpu rss window='' first_name=''
  dir=$(mktemp -d "$work/run.XXXXXX")
  mkdir -m 700 "$dir/runtime"
  drain_xev
  # shellcheck disable=SC2046  # the command line splits into its words
  (cd "$dir" && exec env -u LANGUAGE -u LC_MESSAGES -u LANG XDG_RUNTIME_DIR="$dir/runtime" SDL_AUDIODRIVER=dummy \
    bash -c 'printf %s "$EPOCHREALTIME" >"$0" && exec "$@"' "$dir/exec_time" $(command_of "$variant") \
    >"$dir/log" 2>&1) &
  local pid=$!
  track "$pid"
  local deadline=$((EPOCHSECONDS + 30))
  while [ -z "$window" ]; do
    if IFS= read -r -t 0.5 -u "$xev_fd" line; then
      if [[ $line == MapNotify* ]]; then
        t=$EPOCHREALTIME
        cpu_ms "$pid"; cpu=$REPLY
        rss_kb "$pid"; rss=$REPLY
      elif [ -n "$t" ] && [[ $line =~ window\ (0x[0-9a-fA-F]+),\ override\ NO ]]; then
        window=${BASH_REMATCH[1]}
        first_name=$(xdotool getwindowname "$((window))" 2>/dev/null || echo '?')
      fi
    fi
    kill -0 "$pid" 2>/dev/null || fail "$variant ended: $(cat "$dir/log")"
    [ "$EPOCHSECONDS" -lt "$deadline" ] || fail "$variant showed no window"
  done
  case $first_name in
    Programminfo|"About Quadrilla") ;;
    *) fail "$variant: the first window is '$first_name', not the program info" ;;
  esac
  usec "$t"; local map_us=$REPLY
  usec "$(cat "$dir/exec_time")"; local exec_us=$REPLY
  # The program info closes on Return; then a new game from the menu.
  window=$(wait_window 'Programminfo|About Quadrilla' 10 "$pid") || fail "$variant: no program info"
  sleep 0.5
  xdotool key --window "$window" Return 2>/dev/null || true  # the window is gone before the release
  sleep 1
  xdotool key --clearmodifiers "$(menu_key_of "$variant")"
  sleep 0.3
  xdotool key n
  sleep 2
  rss_kb "$pid"; local round_rss=$REPLY
  printf '%-8s %4s %16s %12s %14s %16s\n' "$variant" "$run" $(((map_us - exec_us) / 1000)) "$cpu" "$rss" \
    "$round_rss" >>"$work/results"
  stop_process "$pid"
}

# One start of each first, not counted: the disk cache warms up.
for variant in "${variants[@]}"; do one_run "$variant" warm; done
sed -i '/ warm /d' "$work/results"
for run in $(seq "$runs"); do
  for variant in "${variants[@]}"; do one_run "$variant" "$run"; done
done
cat "$work/results"
echo
echo "Of $runs runs, the first window's lower quartile and median, the others' medians:"
for variant in "${variants[@]}"; do
  awk -v v="$variant" '$1 == v { w[++n] = $3; c[n] = $4; r[n] = $5; s[n] = $6 }
    function sorted(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    }
    function at(a, n, q,   k) { sorted(a, n); k = q * (n - 1) + 1; return a[int(k)] + (k - int(k)) * (a[int(k) + 1] - a[int(k)]) }
    END { printf "  %-8s first window %5.1f / %5.1f ms, CPU by then %5.1f ms, RSS then %6.0f KiB, in a round %6.0f KiB\n",
          v, at(w, n, 0.25), at(w, n, 0.5), at(c, n, 0.5), at(r, n, 0.5), at(s, n, 0.5) }' "$work/results"
done
