#!/bin/bash
# Inside the D-Bus session of run_atspi.sh: the accessibility bus, then
# either the program under the tree walk (twice), or with ORCA_LOG the
# program under Orca.
set -u
# shellcheck source=../../scripts/lib/display.sh
source "$A11Y_ROOT/scripts/lib/display.sh"
logs=$PLAY_DIR/..

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$logs/bus.log" 2>&1 &
track $!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
# Screen reader on: toolkits and Orca read this setting.
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null

# Each run starts with no game kept by the one before: stopping a run
# (SIGTERM) keeps its game, and a kept game would make "Neu" ask first.
start_program() {
  local state
  state=$(mktemp -d "$logs/state.XXXXXX")
  (cd "$PLAY_DIR" && XDG_STATE_HOME=$state QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 SDL_AUDIODRIVER=dummy \
    exec "$PROGRAM" --seed 1 >>"$logs/program.log" 2>&1) &
  program_pid=$!
  track "$program_pid"
}

# The high-score list full of low scores, so that any game ends with the
# name question.
/usr/bin/python3 "$A11Y_HERE/test_atspi.py" --write-highscores "$PLAY_DIR/Highscore.qdl" || exit 1

if [ -n "$ORCA_LOG" ]; then
  # shellcheck source=orca_session.sh
  source "$A11Y_HERE/orca_session.sh"
  exit $?
fi

export A11Y_FIGURES=$logs/figures.txt
start_program
# shellcheck disable=SC2086
/usr/bin/python3 "$A11Y_HERE/test_atspi.py" $A11Y_ARGS
status=$?
stop_process "$program_pid"

# Once more with the same seed: a right mark on a figure the first run saw
# revealed in the same first round, so that the score enters the list.
if [ -s "$A11Y_FIGURES" ]; then
  /usr/bin/python3 "$A11Y_HERE/test_atspi.py" --write-highscores "$PLAY_DIR/Highscore.qdl"
  start_program
  # shellcheck disable=SC2086
  /usr/bin/python3 "$A11Y_HERE/test_atspi.py" --name-question $A11Y_ARGS || status=1
  stop_process "$program_pid"
fi
exit $status
