#!/usr/bin/env bash
# The game side by side with desktop puzzle games from Debian: GNOME Mines,
# Mines of the sgt-puzzles collection and, when already installed, KMines.
# All run on one Xvfb (1280x1024, no window manager), each start with its
# own D-Bus session bus, a fresh HOME and fresh XDG folders, in turns
# (A B C A B C ...), each start after waiting for a quiet machine. Per run:
#
#   first window   wall time from exec to the first top-level window mapped
#                  (the game: its program info) and the process's CPU time
#                  by then
#   standing       a round that runs with nothing moving (the game: a new
#                  game from the menu; the peers: a new game with one square
#                  opened, so that their clocks run), measured for --seconds:
#                  CPU of the process, its wake-ups per second (voluntary +
#                  involuntary context switches of all its threads)
#   memory         resident memory (VmRSS) at the first window and standing
#
# Prints every run, then min-max and median per program and the game's
# ratio to each peer. The machine is shared and noisy: the ratios are the
# figures to report, not the absolute ones.
#
#   bench/compare_peers.sh [options] [PROGRAM | BUILD_DIR]
#
# PROGRAM defaults to $QUADRILLA_BIN, else build/shell/quadrilla of this
# checkout; a build folder without the program gets it built, under the
# shared build lock. Missing peers and tools are installed with apt-get
# (as root or through sudo).
#
#   --runs N      runs per program (5)
#   --seconds N   length of the standing measurement (10)
#   --settle N    seconds from starting the round to measuring (3)
#   --idle PCT    quiet: at least PCT % of all cores idle over 1 s (85)
#   --max-wait S  longest wait for a quiet machine before a start (30)
#   --no-sound    no sound server; by default every program finds a
#                 PulseAudio server with a null sink, as on a desktop
#   --shots DIR   keep a screenshot of every standing round in DIR
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/display.sh"
source "$root/scripts/lib/report.sh"

runs=5
seconds=10
settle=3
idle_min=85
max_wait=30
sound=1
shots=
target=${QUADRILLA_BIN:-}
usage() { sed -n '/^#   bench/,/^#   --shots/p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --idle) idle_min=$2; shift 2 ;;
    --max-wait) max_wait=$2; shift 2 ;;
    --no-sound) sound=0; shift ;;
    --shots) shots=$(mkdir -p "$2" && cd "$2" && pwd); shift 2 ;;
    -h|--help) usage ;;
    -*) echo "compare_peers: unknown option $1" >&2; usage ;;
    *) target=$1; shift ;;
  esac
done
for n in "$runs" "$seconds" "$settle" "$idle_min" "$max_wait"; do
  [[ $n =~ ^[0-9]+$ ]] || { echo "compare_peers: '$n' is not a whole number" >&2; exit 2; }
done
[ "$runs" -ge 1 ] && [ "$seconds" -ge 1 ] || { echo "compare_peers: --runs and --seconds must be at least 1" >&2; exit 2; }

# A failure shows the end of what the program of the run printed.
fail_details() {
  if [ -n "${run_dir:-}" ] && [ -s "$run_dir/program.log" ]; then
    tail -n 20 "$run_dir/program.log" | sed 's/^/  program: /'
  fi
}

# --- the program under test ------------------------------------------
[ -n "$target" ] || target=$root/build
if [ -d "$target" ]; then
  build=$(cd "$target" && pwd)
  program=$build/shell/quadrilla
  if [ ! -x "$program" ]; then
    [ -f "$build/CMakeCache.txt" ] || fail "$build is neither the program nor a configured build folder"
    echo "compare_peers: building quadrilla in $build" >&2
    build_lock cmake --build "$build" --target quadrilla || fail "building quadrilla failed"
  fi
else
  program=$target
  [ -d "$(dirname "$target")" ] && program=$(cd "$(dirname "$target")" && pwd)/$(basename "$target")
fi
[ -x "$program" ] || fail "no program at $program (give the program or a build folder)"

# --- peers and tools from Debian -----------------------------------------
as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"
  elif command -v sudo >/dev/null; then sudo "$@"
  else fail "installing needs root or sudo: $*"; fi
}
missing=()
[ -x /usr/games/gnome-mines ] || missing+=(gnome-mines)
dpkg-query -W -f='${Status}' sgt-puzzles 2>/dev/null | grep -q "ok installed" || missing+=(sgt-puzzles)
for tool in Xvfb:xvfb xev:x11-utils xwininfo:x11-utils xdpyinfo:x11-utils xdotool:xdotool \
    dbus-daemon:dbus-daemon stdbuf:coreutils; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "compare_peers: installing ${missing[*]}" >&2
  install() { as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null; }
  install "${missing[@]}" || { as_root apt-get update -qq && install "${missing[@]}"; } ||
    fail "could not install ${missing[*]}"
fi
sgt_mines=$(dpkg -L sgt-puzzles | grep -E '/(sgt-)?mines$' | head -1)
[ -x "$sgt_mines" ] || fail "sgt-puzzles installs no Mines program (looked for .../sgt-mines)"
kmines=$(command -v kmines || { [ -x /usr/games/kmines ] && echo /usr/games/kmines; } || true)
if [ "$sound" = 1 ] && ! command -v pulseaudio >/dev/null; then
  echo "compare_peers: no pulseaudio: running without a sound server" >&2
  sound=0
fi

# The programs in the order they take turns: label, kind, command.
labels=("this game" "GNOME Mines" "sgt-puzzles Mines")
kinds=(quadrilla gnome_mines sgt_mines)
commands=("$program" /usr/games/gnome-mines "$sgt_mines")
if [ -n "$kmines" ]; then
  labels+=(KMines); kinds+=(kmines); commands+=("$kmines")
fi

# --- everything started here ends with the script ------------------------
work=$(mktemp -d /tmp/compare_peers.XXXXXX)
# Every process of a run carries this in its environment, also those a bus
# activates and that leave their parent (the accessibility bus).
token=compare_peers_$$_$RANDOM
# Runs a copy: the shared build folder may be rebuilt while the runs go on.
cp "$program" "$work/quadrilla"
program_built=$(date -r "$program" '+%Y-%m-%d %H:%M:%S')
commit=$(git -C "$(dirname "$program")" rev-parse --short HEAD 2>/dev/null || echo '?')
dirty=$(git -C "$(dirname "$program")" status --porcelain --untracked-files=no 2>/dev/null | head -1 || true)
commands[0]=$work/quadrilla
xvfb_pid='' xev_pid='' pulse_pid='' app_pid='' bus_pid='' run_dir=''
# Every process started here is tracked and ends by its PID with the script
# (scripts/lib/display.sh); the session's helpers, which leave their
# parents, end by the token.

stop_token_processes() {
  local f pid
  for f in $(grep -slz "^COMPARE_PEERS_TOKEN=$token\$" /proc/[0-9]*/environ 2>/dev/null || true); do
    pid=${f#/proc/}; pid=${pid%/environ}
    [ "$pid" != $$ ] && kill "$pid" 2>/dev/null || true
  done
}
stop_run() {
  stop_process "$app_pid"; app_pid=
  stop_process "$bus_pid"; bus_pid=
  stop_token_processes
  [ -n "$run_dir" ] && rm -rf "$run_dir"
  run_dir=
}
cleanup() {
  stop_run
  stop_token_processes
  rm -rf "$work"
}
at_exit cleanup

# --- measuring from /proc, without starting processes ---------------------
have_schedstat=0
[ -r /proc/self/schedstat ] && have_schedstat=1
hz=$(getconf CLK_TCK)
cpu_ns() {  # REPLY: CPU time of all threads of process $1 in ns
  local f a s=0 st
  if [ $have_schedstat = 1 ]; then
    for f in /proc/"$1"/task/*/schedstat; do
      { read -r a _ <"$f"; } 2>/dev/null && s=$((s + a))
    done
  else
    { read -r st <"/proc/$1/stat"; } 2>/dev/null || st=
    set -- ${st##*) } 0 0 0 0 0 0 0 0 0 0 0 0 0
    s=$(((${12} + ${13}) * 1000000000 / hz))
  fi
  REPLY=$s
}
ctx_switches() {  # REPLY: "voluntary involuntary" over all threads of $1
  local f key val v=0 n=0
  for f in /proc/"$1"/task/*/status; do
    { while read -r key val _; do
        case $key in
          voluntary_ctxt_switches:) v=$((v + val)) ;;
          nonvoluntary_ctxt_switches:) n=$((n + val)) ;;
        esac
      done <"$f"; } 2>/dev/null || true
  done
  REPLY="$v $n"
}
rss_kb() {  # REPLY: VmRSS of $1 in kB
  local key val
  REPLY=0
  { while read -r key val _; do
      [ "$key" = VmRSS: ] && REPLY=$val
    done <"/proc/$1/status"; } 2>/dev/null || true
}
cpu_stat() {  # REPLY: "idle total" jiffies of all cores
  local u n s i w q sq st
  read -r _ u n s i w q sq st _ </proc/stat
  REPLY="$((i + w)) $((u + n + s + i + w + q + sq + st))"
}
idle_pct() {  # REPLY: percent idle between two cpu_stat readings
  local a b
  read -ra a <<<"$1"
  read -ra b <<<"$2"
  REPLY=$(((b[0] - a[0]) * 100 / (b[1] - a[1] > 0 ? b[1] - a[1] : 1)))
}
usec() { local t=$1; REPLY=${t/./}; }  # EPOCHREALTIME as whole microseconds

# Waits until the machine idles; sets quiet_idle, quiet_waited, quiet_gave_up.
wait_quiet() {
  local start=$EPOCHSECONDS a
  while :; do
    cpu_stat; a=$REPLY
    sleep 1
    cpu_stat; idle_pct "$a" "$REPLY"; quiet_idle=$REPLY
    quiet_gave_up=0
    [ "$quiet_idle" -ge "$idle_min" ] && break
    quiet_gave_up=1
    [ $((EPOCHSECONDS - start)) -ge "$max_wait" ] && break
  done
  quiet_waited=$((EPOCHSECONDS - start))
}

# --- X server, the map watcher, the sound server --------------------------
screen_w=1280 screen_h=1024
start_xvfb ${screen_w}x${screen_h}x24 "$work/xvfb.log" || fail "Xvfb did not start: $(tail -3 "$work/xvfb.log")"

# xev reports every window mapped on the root; without a window manager a
# top-level window is the root's child. The script reads its lines only
# while a program starts, and stamps them as they come.
mkfifo "$work/xev.fifo"
stdbuf -oL xev -display "$DISPLAY" -root -event substructure >"$work/xev.fifo" 2>"$work/xev.log" &
xev_pid=$!
track "$xev_pid"
exec {xev_fd}<"$work/xev.fifo"
sleep 0.5
kill -0 "$xev_pid" 2>/dev/null || fail "xev did not start: $(cat "$work/xev.log")"
drain_xev() { while IFS= read -r -t 0.05 -u "$xev_fd" _; do :; done; }

pulse_server=
if [ "$sound" = 1 ]; then
  mkdir -m 700 "$work/pulse"
  env -i PATH="$PATH" HOME="$work/pulse" XDG_RUNTIME_DIR="$work/pulse" COMPARE_PEERS_TOKEN="$token" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --load="module-null-sink sink_name=compare_peers" \
    --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" >"$work/pulse.log" 2>&1 &
  pulse_pid=$!
  track "$pulse_pid"
  for _ in $(seq 100); do [ -S "$work/pulse/native" ] && break; sleep 0.05; done
  [ -S "$work/pulse/native" ] || fail "PulseAudio did not start: $(tail -3 "$work/pulse.log")"
  pulse_server=unix:$work/pulse/native
fi

# --- one run ---------------------------------------------------------------
# Sets X Y W H of a window.
geometry() {
  eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {print "X=" $2+0}
    /Absolute upper-left Y/ {print "Y=" $2+0} /Width/ {print "W=" $2+0} /Height/ {print "H=" $2+0}')"
}
xdo() { xdotool "$@" || fail "$label: xdotool $* failed"; }
click() { xdo mousemove --sync "$1" "$2" click 1; }

# Starts program number $1 in a fresh session of its own; sets app_pid,
# exec_time, run_dir.
start_program() {
  local home
  run_dir=$(mktemp -d "$work/run.XXXXXX")
  home=$run_dir/home
  mkdir -p "$home" "$run_dir/config" "$run_dir/data" "$run_dir/cache" "$run_dir/state"
  mkdir -m 700 "$run_dir/runtime"
  run_env=(env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games DISPLAY="$DISPLAY" LANG=C.UTF-8
    HOME="$home" XDG_CONFIG_HOME="$run_dir/config" XDG_DATA_HOME="$run_dir/data"
    XDG_CACHE_HOME="$run_dir/cache" XDG_STATE_HOME="$run_dir/state" XDG_RUNTIME_DIR="$run_dir/runtime"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$run_dir/runtime/bus" COMPARE_PEERS_TOKEN="$token")
  [ -n "$pulse_server" ] && run_env+=(PULSE_SERVER="$pulse_server")
  "${run_env[@]}" dbus-daemon --session --nofork --nopidfile --address="unix:path=$run_dir/runtime/bus" \
    --print-address=3 3>"$run_dir/bus" >"$run_dir/dbus.log" 2>&1 &
  bus_pid=$!
  track "$bus_pid"
  for _ in $(seq 100); do [ -s "$run_dir/bus" ] && break; sleep 0.05; done
  [ -s "$run_dir/bus" ] || fail "the session bus did not start: $(tail -3 "$run_dir/dbus.log")"
  drain_xev
  # The clock is read right before exec, in the process that becomes the program.
  "${run_env[@]}" bash -c 'cd "$1" && printf %s "$EPOCHREALTIME" >"$2" && exec "${@:3}"' \
    start "$home" "$run_dir/exec_time" "${commands[$1]}" >"$run_dir/program.log" 2>&1 &
  app_pid=$!
  track "$app_pid"
}

# Waits for the first top-level window; sets map_time, map_cpu, map_rss,
# map_window. Memory and CPU time are read the moment the map is reported.
wait_first_window() {
  local line t='' cpu rss deadline=$((EPOCHSECONDS + 30)) status
  while :; do
    if IFS= read -r -t 0.5 -u "$xev_fd" line; then
      if [[ $line == MapNotify* ]]; then
        t=$EPOCHREALTIME
        cpu_ns "$app_pid"; cpu=$REPLY
        rss_kb "$app_pid"; rss=$REPLY
      elif [ -n "$t" ] && [[ $line =~ window\ (0x[0-9a-fA-F]+),\ override\ (YES|NO) ]]; then
        if [ "${BASH_REMATCH[2]}" = NO ]; then
          map_time=$t map_cpu=$cpu map_rss=$rss map_window=$((BASH_REMATCH[1]))
          return 0
        fi
        t=  # a menu or tooltip, not a window
      fi
    else
      status=$?
      [ $status -gt 128 ] || fail "xev stopped reporting windows"
      kill -0 "$app_pid" 2>/dev/null || fail "$label ended before showing a window"
      [ "$EPOCHSECONDS" -lt "$deadline" ] || fail "$label showed no window within 30 s"
    fi
  done
}

# Brings each program to a standing round; $1 is its first window.
stand_quadrilla() {
  local main
  [ "$first_name" = Programminfo ] || fail "the game's first window is '$first_name', not the program info"
  xdo windowfocus --sync "$1"
  xdo key Return
  main=$(wait_window 'Quadrilla.*') || fail "no main window after answering the program info"
  xdo windowfocus --sync "$main"
  xdo key --clearmodifiers alt+s
  sleep 0.3
  xdo key n  # Spiel > Neu
}
# GNOME Mines pauses when it loses the focus: the focus is set explicitly,
# so the pointer can leave. It starts with a choice of sizes: 8x8 (top
# left), then one square in the middle of the field.
stand_gnome_mines() {
  xdo windowfocus --sync "$1"
  geometry "$1"
  click $((X + W / 3)) $((Y + H / 3))
  sleep 1
  geometry "$1"
  click $((X + W * 36 / 100)) $((Y + H * 55 / 100))
}
# sgt-puzzles' Mines shows its field at once; the first square opened is
# never a mine.
stand_sgt_mines() {
  xdo windowfocus --sync "$1"
  geometry "$1"
  click $((X + W / 2)) $((Y + H * 48 / 100))
}
stand_kmines() { stand_sgt_mines "$@"; }

# One start of program number $1; appends a line to results when $2 is a
# run number, only starts and stops for "warm-up".
run_once() {
  local i=$1 run=$2 t0 c0 v0 n0 s0 c1 v1 n1 s1 t1 load
  label=${labels[$i]}
  [ "$run" = warm-up ] || wait_quiet
  read -r load _ </proc/loadavg
  start_program "$i"
  wait_first_window
  first_name=$(xdotool getwindowname "$map_window" 2>/dev/null || echo '?')
  usec "$map_time"; local map_us=$REPLY
  usec "$(cat "$run_dir/exec_time")"; local exec_us=$REPLY
  if [ "$run" = warm-up ]; then
    echo "  warm-up $label: first window '$first_name' after $(((map_us - exec_us) / 1000)) ms" >&2
    stop_run
    return
  fi
  "stand_${kinds[$i]}" "$map_window"
  xdo mousemove $((screen_w - 1)) $((screen_h - 1))
  sleep "$settle"
  kill -0 "$app_pid" 2>/dev/null || fail "$label ended in its standing round"

  cpu_ns "$app_pid"; c0=$REPLY
  ctx_switches "$app_pid"; read -r v0 n0 <<<"$REPLY"
  cpu_stat; s0=$REPLY
  usec "$EPOCHREALTIME"; t0=$REPLY
  sleep "$seconds"
  cpu_ns "$app_pid"; c1=$REPLY
  ctx_switches "$app_pid"; read -r v1 n1 <<<"$REPLY"
  cpu_stat; s1=$REPLY
  usec "$EPOCHREALTIME"; t1=$REPLY
  rss_kb "$app_pid"; local stand_rss=$REPLY
  idle_pct "$s0" "$s1"; local idle_during=$REPLY
  kill -0 "$app_pid" 2>/dev/null || fail "$label ended while measured"
  [ -n "$shots" ] && import -window root "$shots/${kinds[$i]}-$run.png" 2>/dev/null
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' \
    "$i" "$run" $((map_us - exec_us)) "$map_cpu" "$map_rss" $((c1 - c0)) $((t1 - t0)) \
    $((v1 - v0)) $((n1 - n0)) "$stand_rss" "$quiet_idle" "$quiet_waited" "$quiet_gave_up" \
    "$idle_during" "$load" "$first_name" >>"$work/results"
  stop_run
}

# --- the runs ----------------------------------------------------------------
started=$EPOCHSECONDS
read -r load_start _ </proc/loadavg
echo "compare_peers: ${#labels[@]} programs x $runs runs on $DISPLAY, about $(( (runs * (seconds + settle + 6) + 2) * ${#labels[@]} / 60 + 1 )) min without waiting for a quiet machine" >&2
for i in "${!labels[@]}"; do run_once "$i" warm-up; done
for run in $(seq "$runs"); do
  for i in "${!labels[@]}"; do
    run_once "$i" "$run"
    echo "  run $run ${labels[$i]}: done" >&2
  done
done
read -r load_end _ </proc/loadavg
took=$((EPOCHSECONDS - started))

# --- the report --------------------------------------------------------------
version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo '?'; }
{
  echo "# The game beside desktop puzzle games from Debian"
  echo
  echo "RATIOS, NOT ABSOLUTE TIMES, ARE THE FIGURES TO REPORT: the machine is shared and its load moves"
  echo "the absolute figures from run to run."
  echo
  echo "- date: $(date '+%Y-%m-%d %H:%M %Z'); $(nproc) cores ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')), kernel $(uname -r)"
  echo "- this game: $program (built $program_built, checkout $commit${dirty:+ with uncommitted changes}; a copy taken at the start ran)"
  echo "- peers: GNOME Mines $(version gnome-mines), sgt-puzzles Mines $(version sgt-puzzles), $( [ -n "$kmines" ] && echo "KMines $(version kmines)" || echo "KMines not installed: left out")"
  echo "- Xvfb ${screen_w}x${screen_h}x24 without window manager; every start: its own D-Bus session bus, fresh HOME and"
  echo "  XDG folders (the working folder is HOME), LANG=C.UTF-8, $( [ -n "$pulse_server" ] && echo "a PulseAudio server with a null sink" || echo "no sound server")"
  echo "- $runs runs each, in turns, after one warm-up start each; standing measured over $seconds s, $settle s after the round started"
  echo "- first window: from exec to the first top-level window mapped (xev on the root window); its CPU time by then"
  echo "- CPU: $( [ $have_schedstat = 1 ] && echo "/proc/PID/task/*/schedstat" || echo "/proc/PID/stat utime + stime"), in % of one core; wake-ups: voluntary + involuntary context"
  echo "  switches of all threads (/proc/PID/task/*/status) per second; memory: VmRSS"
  echo "- quiet machine: at least $idle_min % of all cores idle over 1 s before each start, waiting at most $max_wait s"
  echo "- load average (1 min): $load_start at the start, $load_end at the end; the script took $took s"
  echo
  awk -F'\t' -v labels="$(printf '%s\t' "${labels[@]}")" -v idle_min="$idle_min" -v max_wait="$max_wait" '
    function median(list, n,   v, i, j, t) {
      split(list, v, " ")
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      lo = v[1]; hi = v[n]
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    function cell(p, c, fmt,   m) {
      m = median(vals[p, c], count[p])
      med[p, c] = m
      return sprintf(fmt "–" fmt " (median " fmt ")", lo, hi, m)
    }
    BEGIN {
      np = split(labels, name, "\t") - 1
      ncol = split("first window, ms|CPU by first window, ms|CPU standing, %|wake-ups/s|memory at first window, MiB|memory standing, MiB", head, "|")
      split("%.0f %.0f %.2f %.1f %.1f %.1f", fmt, " ")
    }
    {
      p = $1 + 1
      v[1] = $3 / 1000; v[2] = $4 / 1e6; v[3] = 100 * $6 / ($7 * 1000)
      v[4] = ($8 + $9) / ($7 / 1e6); v[5] = $5 / 1024; v[6] = $10 / 1024
      for (c = 1; c <= ncol; c++) vals[p, c] = vals[p, c] " " v[c]
      count[p]++
      line[NR] = sprintf("| %d | %s | %.0f | %.0f | %.1f | %.2f | %.1f (%d + %d) | %.1f | %d %% after %d s%s | %d %% | %s | %s |",
        $2, name[p], v[1], v[2], v[5], v[3], v[4], $8, $9, v[6], $11, $12, ($13 ? ", gave up" : ""), $14, $15, $16)
      if ($13) gave_up++
      else { quiet[p] = quiet[p] " " v[1]; quiet_cpu[p] = quiet_cpu[p] " " v[2]; nquiet[p]++ }
      idle_b = idle_b " " $11; idle_d = idle_d " " $14; nrow++
    }
    END {
      print "## Every run"
      print ""
      print "| run | program | first window, ms | CPU by then, ms | memory then, MiB | CPU standing, % | wake-ups/s (vol + invol in the window) | memory standing, MiB | idle before start | idle while standing | load | first window |"
      print "|---|---|---|---|---|---|---|---|---|---|---|---|"
      for (r = 1; r <= NR; r++) print line[r]
      print ""
      print "## Summary: min–max (median) over the runs"
      print ""
      s = "| program |"; d = "|---|"
      for (c = 1; c <= ncol; c++) { s = s " " head[c] " |"; d = d "---|" }
      print s; print d
      for (p = 1; p <= np; p++) {
        s = "| " name[p] " |"
        for (c = 1; c <= ncol; c++) s = s " " cell(p, c, fmt[c]) " |"
        print s
      }
      print ""
      print "## This game / peer (median / median): the figures to report"
      print ""
      s = "| this game / |"; d = "|---|"
      for (c = 1; c <= ncol; c++) { s = s " " head[c] " |"; d = d "---|" }
      print s; print d
      for (p = 2; p <= np; p++) {
        s = "| " name[p] " |"
        for (c = 1; c <= ncol; c++) s = s " " (med[p, c] > 0 ? sprintf("%.2f", med[1, c] / med[p, c]) : "–") " |"
        print s
      }
      print ""
      print "## First window over the starts that found the machine quiet"
      print ""
      print "| program | quiet starts | first window, ms | CPU by first window, ms | this game / peer (wall, CPU) |"
      print "|---|---|---|---|---|"
      for (p = 1; p <= np; p++) {
        if (!nquiet[p]) { printf "| %s | 0 | – | – | – |\n", name[p]; continue }
        qm[p] = median(quiet[p], nquiet[p]); w = sprintf("%.0f–%.0f (median %.0f)", lo, hi, qm[p])
        qc[p] = median(quiet_cpu[p], nquiet[p]); c = sprintf("%.0f–%.0f (median %.0f)", lo, hi, qc[p])
        r = (p == 1 || !nquiet[1]) ? "–" : sprintf("%.2f, %.2f", qm[1] / qm[p], qc[1] / qc[p])
        printf "| %s | %d | %s | %s | %s |\n", name[p], nquiet[p], w, c, r
      }
      print ""
      median(idle_b, nrow); b = sprintf("%d–%d %%", lo, hi)
      median(idle_d, nrow); d = sprintf("%d–%d %%", lo, hi)
      printf "Machine idle (all cores) over 1 s before each start: %s; while standing: %s.\n", b, d
      if (gave_up) printf "NOTE: in %d of %d starts the machine did not reach %d %% idle within %d s: started anyway.\n", gave_up, nrow, idle_min, max_wait
    }' "$work/results"
}
