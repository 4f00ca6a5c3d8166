# shellcheck shell=bash
# The plumbing shared by the scripts that run the program on a display of
# their own, and by every script that builds (the lock). Sourced, not run:
#
#   source "$root/scripts/lib/display.sh"
#
#   track PID             a background process to end when the script ends
#   stop_process PID      ends one tracked process now and waits for its exit
#   untrack PID           forgets a process the script has waited for itself
#   at_exit COMMAND       a command run when the script ends, after the
#                         tracked processes have exited (e.g. rm -rf a folder)
#   start_xvfb SIZE [LOG] an Xvfb on a free display; exports DISPLAY, sets
#                         xvfb_pid
#   stop_xvfb             ends that Xvfb and the tracked processes started
#                         after it
#   wait_window TITLE [SECONDS [PID]] prints the id of the first visible
#                         window whose whole title matches the regular
#                         expression TITLE; gives up when process PID ends
#   wait_window_gone TITLE [SECONDS]
#   build_lock COMMAND... runs COMMAND holding the one build lock
#   program_version PROGRAM   prints the version the program reports
#   main_title PROGRAM    prints its main window's title as a regular
#                         expression
#   speak_german          the program started from here on speaks German
#                         (the scripts look for its German titles and
#                         texts), whatever the desktop's languages are
#
# Every process started here ends by its PID, and the script waits for it
# to be gone: the next server never meets the last one still going away.

# Builds on a machine whose cores several people share run one at a time.
# A script started under the lock (flock /tmp/qb.lock bash scripts/...)
# already holds it: taking it again would wait for ever.
QUADRILLA_BUILD_LOCK=${QUADRILLA_BUILD_LOCK:-/tmp/qb.lock}
build_lock() {
  if _build_lock_held_above; then "$@"; else flock "$QUADRILLA_BUILD_LOCK" "$@"; fi
}
# Whether this shell or one of its parents holds the lock (/proc/locks
# names the holder's PID and the file's inode).
_build_lock_held_above() {
  local inode holders pid=$$ holder
  inode=$(stat -c %i "$QUADRILLA_BUILD_LOCK" 2>/dev/null) || return 1
  holders=$(awk -v inode="$inode" '$2 == "FLOCK" { n = split($6, f, ":"); if (f[n] == inode) print $5 }' /proc/locks)
  while [ -n "$holders" ] && [ "$pid" -gt 1 ]; do
    for holder in $holders; do [ "$holder" = "$pid" ] && return 0; done
    pid=$(awk '{print $4}' "/proc/$pid/stat" 2>/dev/null) || return 1
  done
  return 1
}

# The version is kept in CMake's project() alone: the program is asked.
program_version() {
  local line
  line=$(QT_QPA_PLATFORM='' "$1" --version) || return 1
  echo "${line#Quadrilla }"
}
speak_german() {
  unset LANGUAGE LC_ALL LC_MESSAGES
  export LANG=C.UTF-8
}

main_title() {
  local version
  version=$(program_version "$1") || return 1
  echo "Quadrilla V${version//./\\.}"
}

_tracked_pids=()
_exit_commands=()

track() { _tracked_pids+=("$1"); }
# A PID once waited for may be given to another process: never kill it later.
untrack() {
  local pid kept=()
  for pid in ${_tracked_pids[@]+"${_tracked_pids[@]}"}; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  _tracked_pids=(${kept[@]+"${kept[@]}"})
}

# TERM, then KILL after 5 s; returns once the process has exited.
stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  untrack "$pid"
  if ! kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; return 0; fi
  for _ in $(seq 50); do
    _process_gone "$pid" && break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
# Gone or a zombie: a child stays a zombie until waited for.
_process_gone() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

# Stops the tracked processes, the last started first (the program before
# its window manager before its X server).
stop_tracked() {
  local n
  while n=${#_tracked_pids[@]}; [ "$n" -gt 0 ]; do
    stop_process "${_tracked_pids[n - 1]}"
  done
}

at_exit() { _exit_commands+=("$1"); }
_on_exit() {
  local rc=$? command
  set +e
  stop_tracked
  for command in ${_exit_commands[@]+"${_exit_commands[@]}"}; do eval "$command"; done
  exit "$rc"
}
trap _on_exit EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Starts Xvfb with one screen of SIZE (WIDTHxHEIGHTxDEPTH). The server picks
# a free display number itself and reports it (-displayfd). With -displayfd
# Xvfb writes no lock file, and a server from an earlier run that is still
# going away may keep listening on the number it gives up: before use, every
# socket listening on the display's name must be this server's, and the
# display must answer. Three tries.
#
# -noreset: by default the server resets whenever its last client leaves,
# and a client that connects just then is dropped, with nothing in the log.
# The xdpyinfo below, and each xdotool polling while the program starts,
# is such a last client. With Xvfb 21.1.7, 34 of 1200 clients started
# right after an xdpyinfo could not open the display; with -noreset none of
# 900 failed.
start_xvfb() {  # SIZE [LOG]
  local size=$1 log=${2:-/dev/null} try number fifo
  fifo=$(mktemp -u /tmp/xvfb-displayfd.XXXXXX)
  for try in 1 2 3; do
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$fifo" >>"$log" 2>&1 &
    xvfb_pid=$!
    track "$xvfb_pid"
    # The server writes its number once it listens; a server that fails
    # closes the pipe with nothing written.
    number=$(timeout 30 head -1 "$fifo" || true)
    rm -f "$fifo"
    if [ -n "$number" ] && _xvfb_is_ours "$number"; then
      export DISPLAY=:$number
      return 0
    fi
    echo "start_xvfb: try $try: the server on display :${number:-?} did not answer as ours" >&2
    stop_process "$xvfb_pid"
    sleep "$try"
  done
  echo "start_xvfb: Xvfb did not start (log: $log)" >&2
  return 1
}
_xvfb_is_ours() {  # NUMBER
  local listening ours inode
  for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    # Sockets in the listening state (/proc/net/unix: flags 00010000), by
    # inode: the path's and the abstract one clients try first.
    listening=$(awk -v path="/tmp/.X11-unix/X$1" '$4 == "00010000" && ($8 == path || $8 == "@" path) {print $7}' /proc/net/unix)
    ours=" $(find "/proc/$xvfb_pid/fd" -lname 'socket:*' -printf '%l ' 2>/dev/null | tr -d 'socket:[]') "
    for inode in $listening; do
      [[ $ours == *" $inode "* ]] || { listening=; break; }
    done
    [ -n "$listening" ] && DISPLAY=:$1 xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
stop_xvfb() {
  local n
  while n=${#_tracked_pids[@]}; [ -n "${xvfb_pid:-}" ] && [[ " ${_tracked_pids[*]} " == *" $xvfb_pid "* ]]; do
    stop_process "${_tracked_pids[n - 1]}"
  done
  xvfb_pid=
}

wait_window() {  # TITLE [SECONDS [PID]]
  local id deadline=$((SECONDS + ${2:-30}))
  while :; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    [ -z "${3:-}" ] || ! _process_gone "$3" || return 1
    sleep 0.05
  done
}
wait_window_gone() {  # TITLE [SECONDS]
  local deadline=$((SECONDS + ${2:-30}))
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The player's own folders for a run of the program under test (the kept
# game, the statistics) below DIR, never in the real home.
private_user_folders() {  # DIR
  export XDG_STATE_HOME=$1/state XDG_DATA_HOME=$1/data
}
