#!/bin/bash
# Inside the D-Bus session of run_atspi.sh: the accessibility bus, the
# program, the tree walk, then (with ORCA_LOG) Orca on a short game.
set -u
# shellcheck source=pids.sh
. "$A11Y_HERE/pids.sh"
trap stop_pids EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$PLAY_DIR/../bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
# Screen reader on: toolkits and Orca read this setting.
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null

start_program() {
  (cd "$PLAY_DIR" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 SDL_AUDIODRIVER=dummy \
    exec "$PROGRAM" --seed 1 >"$PLAY_DIR/../program.log" 2>&1) &
  pids+=($!)
  export PROGRAM_PID=$!
}

stop_program() {
  kill "$PROGRAM_PID" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$PROGRAM_PID" 2>/dev/null
}

# The high-score list full of low scores, so that any game ends with the
# name question.
/usr/bin/python3 "$A11Y_HERE/test_atspi.py" --write-highscores "$PLAY_DIR/Highscore.qdl" || exit 1

export A11Y_FIGURES=$PLAY_DIR/../figures.txt
start_program
# shellcheck disable=SC2086
/usr/bin/python3 "$A11Y_HERE/test_atspi.py" $A11Y_ARGS
status=$?
stop_program

# Once more with the same seed: a right mark on a figure the first run saw
# revealed in the same first round, so that the score enters the list.
if [ -s "$A11Y_FIGURES" ]; then
  /usr/bin/python3 "$A11Y_HERE/test_atspi.py" --write-highscores "$PLAY_DIR/Highscore.qdl"
  start_program
  # shellcheck disable=SC2086
  /usr/bin/python3 "$A11Y_HERE/test_atspi.py" --name-question $A11Y_ARGS || status=1
  stop_program
fi

if [ -n "$ORCA_LOG" ]; then
  if ! command -v orca >/dev/null; then
    echo "orca: not installed" | tee "$ORCA_LOG"
  else
    rm -f "$PLAY_DIR/Highscore.qdl"
    /usr/bin/python3 "$A11Y_HERE/test_atspi.py" --write-highscores "$PLAY_DIR/Highscore.qdl"
    start_program
    /usr/bin/python3 "$A11Y_HERE/orca_play.py" "$ORCA_LOG"
  fi
fi
exit $status
