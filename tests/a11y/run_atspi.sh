#!/bin/bash
# Runs the real program with its accessibility bridge on, under Xvfb, with a
# D-Bus session and at-spi2-core's accessibility bus, and walks what a screen
# reader sees with test_atspi.py (pyatspi, as Orca reads it); or, with
# --orca, plays a few moves and marks under Orca itself and checks what Orca
# speaks (orca_play.py).
#
#   tests/a11y/run_atspi.sh [program] [--orca LOG]
#     program     default: build/shell/quadrilla
#     --orca LOG  under Orca and speech-dispatcher; what Orca spoke after each
#                 key goes to LOG
#
# Needs: xvfb, dbus (dbus-run-session), at-spi2-core, python3-pyatspi,
# xdotool; orca and speech-dispatcher for --orca.
set -u
# The walk looks for the German names: the program speaks German here (and
# Orca its English role names).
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
    --orca) orca_log=$(realpath -m "$2"); shift ;;
    *) program=$(realpath "$1") ;;
  esac
  shift
done
[ -x "$program" ] || { echo "run_atspi: no program at $program" >&2; exit 2; }

# shellcheck source=../../scripts/lib/display.sh
source "$root/scripts/lib/display.sh"
work=$(mktemp -d)
at_exit "rm -rf '$work'"
start_xvfb 1024x768x24 "$work/xvfb.log" || exit 1

mkdir -p "$work/home" "$work/run" "$work/play"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
export PROGRAM=$program PLAY_DIR=$work/play ORCA_LOG=$orca_log
export A11Y_ARGS="${args[*]:-}" A11Y_HERE=$here A11Y_ROOT=$root
# Everything else runs inside one D-Bus session; its bus ends with it.
dbus-run-session -- bash "$here/atspi_session.sh"
