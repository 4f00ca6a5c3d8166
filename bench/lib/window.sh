# shellcheck shell=bash
# The game's window under Xvfb for the measuring scripts, sourced after
# scripts/lib/display.sh and report.sh:
#   start_game PROGRAM CORES DIR   Xvfb, then PROGRAM --seed 1 on CORES with
#                                  its files in DIR; sets main (the window),
#                                  menu_height and app_pid
#   choose_hard_no_guess_options   two sets, the protected row off, "Ohne Raten"
#   key KEYS...                    xdotool keys to the focused window

key() { xdotool key --clearmodifiers "$@"; }

start_game() {  # PROGRAM CORES DIR
  local program=$1 cores=$2 dir=$3 info
  start_xvfb 1024x768x24 "$dir/xvfb.log" || fail "Xvfb did not start"
  mkdir -p "$dir/home"
  at_exit "rm -rf '$dir/home'"
  (cd "$dir" && exec env HOME="$dir/home" XDG_DATA_HOME="$dir/home" XDG_CONFIG_HOME="$dir/home" \
    SDL_AUDIODRIVER=dummy taskset -c "$cores" "$program" --seed 1 >"$dir/quadrilla.log" 2>&1) &
  app_pid=$!
  track "$app_pid"
  info=$(wait_window Programminfo 60 "$app_pid") || fail "no program info"
  xdotool windowfocus --sync "$info" 2>/dev/null || true
  key Return
  sleep 0.3
  main=$(wait_window "$(main_title "$program")" 30 "$app_pid") || fail "no main window"
  sleep 0.5
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  menu_height=$((HEIGHT - 434))
}

# No game yet, so no question.
choose_hard_no_guess_options() {
  local item
  for item in d g o; do
    key alt+o "$item"
    sleep 0.2
  done
}
