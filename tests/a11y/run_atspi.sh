#!/bin/bash
# Runs the real program with its accessibility bridge on, under Xvfb, with a
# D-Bus session and at-spi2-core's accessibility bus, and walks what a screen
# reader sees with test_atspi.py (pyatspi, as Orca reads it).
#
#   tests/a11y/run_atspi.sh [program] [--orca LOG]
#     program     default: build/shell/quadrilla
#     --orca LOG  afterwards play a short game under Orca, its speech to LOG
#
# Needs: xvfb, dbus (dbus-run-session), at-spi2-core, python3-pyatspi,
# xdotool; orca and speech-dispatcher for --orca. Display numbers :40-:49.
set -u
# The walk looks for the German names: the program speaks German here.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$root/build/shell/quadrilla
args=()
orca_log=
while [ $# -gt 0 ]; do
  case "$1" in
    --dump) args+=("$1") ;;
    --orca) orca_log=$2; shift ;;
    *) program=$(realpath "$1") ;;
  esac
  shift
done
[ -x "$program" ] || { echo "run_atspi: no program at $program" >&2; exit 2; }

work=$(mktemp -d)
# shellcheck source=pids.sh
. "$here/pids.sh"
cleanup() {
  stop_pids
  rm -rf "$work"
}
trap cleanup EXIT

# A free display of :40-:49; the server is checked with a client before use.
for n in $(seq 40 49); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY=:$n
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  kill "${pids[-1]}" 2>/dev/null
  unset 'pids[-1]'
  unset DISPLAY
done
[ -n "${DISPLAY:-}" ] || { echo "run_atspi: no X server on :40-:49" >&2; exit 1; }

mkdir -p "$work/home" "$work/run" "$work/play"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export PROGRAM=$program PLAY_DIR=$work/play ORCA_LOG=$orca_log
export A11Y_ARGS="${args[*]:-}" A11Y_HERE=$here
# Everything else runs inside one D-Bus session; its bus ends with it.
dbus-run-session -- bash "$here/atspi_session.sh"
