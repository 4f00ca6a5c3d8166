# shellcheck shell=bash
# What the end-to-end runs (scripts/e2e_bare.sh, scripts/e2e_openbox.sh)
# share: the build, the run's folder and X server, starting the program and
# looking at screenshots. Sourced, not run:
#
#   source "$root/scripts/lib/e2e.sh"
#   on_new_display() { ...; }     optional: runs on each new X server (e.g.
#                                 starts a window manager)
#   describe_display() { ...; }   optional: reports on what on_new_display
#                                 started, when a window does not come up
#   e2e_start RUN WIDTHxHEIGHTxDEPTH
#   start_program_showing TITLE || fail ...   sets window
#
# The program is built in the test build build/ when that exists
# (scripts/test.sh makes it), else afresh in build-e2e/ (E2E_REUSE_BUILD=1
# keeps that one). Output in <build>/e2e/RUN/, or in a folder beside it
# when another run of the same name holds that one.
#
# Driven with xdotool through the X server only; the program has no test
# switch. On bare Xvfb windows have no frames and the client area starts
# right below the menu bar.
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/report.sh"
speak_german

run=        # the run's name
dir=        # the run's folder
log=        # the program's output
size=       # the X server's screen
app_pid=
app_started=  # when the program was started (date +%s.%N)
window=     # the first window the program showed

# A failure shows what the program printed.
fail_details() {
  if [ -n "$log" ] && [ -f "$log" ]; then sed 's/^/  program: /' "$log"; fi
}

# Builds the program; sets program, e2e_root and main_title (a pattern).
e2e_build() {
  local build=$root/build
  if [ -f "$build/CMakeCache.txt" ]; then
    build_lock cmake --build "$build" --target quadrilla >/dev/null
  else
    build=$root/build-e2e
    build_lock bash -c 'set -e
      if [ "${E2E_REUSE_BUILD:-0}" != 1 ]; then rm -rf "$1"; fi
      cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DQUADRILLA_BUILD_BENCHMARKS=OFF >/dev/null
      cmake --build "$1" --target quadrilla >/dev/null' build "$build"
  fi
  program=$build/shell/quadrilla
  e2e_root=$build/e2e
  main_title=$(main_title "$program") || fail "$program --version failed"
}

# The packages, the build, the run's folder (locked for the run), its X
# server and the program's empty working folder.
e2e_start() {  # RUN SIZE
  run=$1
  report_as "e2e $run"
  bash "$root/scripts/setup.sh"
  e2e_build
  mkdir -p "$e2e_root"
  dir=$e2e_root/$run
  exec {dir_lock}>"$dir.lock"
  if ! flock -n "$dir_lock"; then
    dir=$(mktemp -d "$e2e_root/$run.XXXXXX")
    step "$e2e_root/$run is in use by another run: output in $dir"
  fi
  rm -rf "$dir"
  mkdir -p "$dir/work"
  private_user_folders "$dir/xdg"
  log=$dir/quadrilla.log
  size=$2
  e2e_display
}

# An X server, and what the script runs on each (on_new_display).
e2e_display() {
  start_xvfb "$size" "$dir/xvfb.log" || fail "Xvfb did not start"
  step "display $DISPLAY, $size"
  if declare -F on_new_display >/dev/null; then on_new_display; fi
}

start_program() {
  app_started=$(date +%s.%N)
  (cd "$dir/work" && exec env SDL_AUDIODRIVER=dummy "$program" >"$log" 2>&1) &
  app_pid=$!
  track "$app_pid"
}

# Starts the program and waits for its first window, TITLE (a pattern), no
# longer than the program lives; sets window. When the program lost its
# display (the X server went away, or Qt could not connect to it), or its
# window did not come up while both ran, it is started again, in an empty
# folder on a new X server: three starts at most. What the display showed
# of a window that did not come up is reported, to tell whose fault it was.
start_program_showing() {  # TITLE
  local start rc
  for start in 1 2 3; do
    start_program
    # With the server alive after the window was seen, the display's name
    # was still this server's.
    window=$(wait_window "$1" 30 "$app_pid") && ! _process_gone "$xvfb_pid" && return 0
    if _process_gone "$xvfb_pid"; then
      # Its number may be another server's by now, the program with it.
      stop_process "$app_pid"
      step "start $start of 3: the X server of $DISPLAY (Xvfb $xvfb_pid) went away"
    elif ! _process_gone "$app_pid"; then
      step "start $start of 3: no window \"$1\" within 30 s, the program running"
      report_missing_window "$1" "$start"
      stop_process "$app_pid"
    else
      untrack "$app_pid"
      wait "$app_pid" && rc=0 || rc=$?
      if ! grep -qE "$no_display" "$log"; then
        step "the program ended (exit status $rc) before showing \"$1\"" >&2
        return 1
      fi
      step "start $start of 3: the program (exit status $rc) could not use $DISPLAY:" \
        "$(grep -m1 -E "$no_display" "$log")"
    fi
    [ "$start" -lt 3 ] || break
    mv "$log" "$dir/quadrilla-$start.log"
    step "its output is in quadrilla-$start.log; taking a new X server"
    stop_xvfb
    rm -rf "$dir/work"
    mkdir "$dir/work"
    e2e_display
  done
  step "no start of 3 showed \"$1\"" >&2
  return 1
}
# What the display and the program were doing while a window did not come
# up: the windows of that title and their map state, what each thread of
# the program waited in, a screenshot, and what the run adds
# (describe_display, e.g. the window manager's state).
report_missing_window() {  # TITLE START
  local ids id task
  ids=$(xdotool search --name "^$1\$" 2>/dev/null || true)
  [ -n "$ids" ] || step "  no window of that title, mapped or not"
  for id in $ids; do
    step "  window $id: $(xwininfo -id "$id" 2>/dev/null | awk -F': *' '/Map State/ {print $2}')"
  done
  for task in /proc/"$app_pid"/task/*; do
    step "  thread ${task##*/}: state $(awk '{print $3}' "$task/stat" 2>/dev/null), waiting in $(cat "$task/wchan" 2>/dev/null)"
  done
  sed 's/^/  program: /' "$log"
  import -window root "$dir/start-$2-no-window.png" 2>/dev/null || true
  if declare -F describe_display >/dev/null; then describe_display; fi
}
# What Qt prints when it cannot connect to the display or set up its xcb
# platform there.
no_display='could not connect to display|Could not load the Qt platform plugin "xcb"'

# Answers Ja to the quit question and expects the program to end cleanly.
answer_ja_and_expect_exit() {
  key alt+j
  for _ in $(seq 200); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Ja"
  untrack "$app_pid"
  wait "$app_pid" || fail "the program ended with an error"
  app_pid=
}

# Sets X, Y, WIDTH, HEIGHT of a window, its client area without the window
# manager's frame (xdotool counts the frame's offset twice).
geometry() {
  eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {print "X=" $2+0}
    /Absolute upper-left Y/ {print "Y=" $2+0} /Width/ {print "WIDTH=" $2+0} /Height/ {print "HEIGHT=" $2+0}')"
}
shot() { import -window root "$dir/$1.png"; }
# The colour of one pixel of a screenshot as "r,g,b".
pixel() {
  convert "$dir/$1.png" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
expect_pixel() {  # shot x y r,g,b what
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) of $1.png is $got, expected $4"
}
# How many pixels of a rectangle of a screenshot match a colour test.
count_pixels() {  # shot x y w h fx-condition
  convert "$dir/$1.png" -crop "$4x$5+$2+$3" +repage -fx "$6 ? 1 : 0" -format '%[fx:int(mean*w*h+0.5)]' info:
}
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.05; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.1; }

# Waits for the main window; sets main, its geometry, menu_height and the
# client area's origin cx, cy on the screen.
find_main_window() {
  main=$(wait_window "$main_title") || fail "no main window"
  sleep 0.5
  geometry "$main"
  menu_height=$((HEIGHT - 434))
  cx=$X
  cy=$((Y + menu_height))
  [ "$WIDTH" = 631 ] || fail "client area is $WIDTH wide, not 631"
  [ "$menu_height" -gt 10 ] && [ "$menu_height" -lt 60 ] || fail "odd menu bar height $menu_height"
}

# The square the white queen stands on, as "col row", from one screenshot:
# the only square with near-white, colourless pixels (her body); the board,
# the lids and the black figures, crossed out or not, have none. Empty
# unless exactly one square shows her. The play field may be given scaled
# (full screen).
queen_square() {  # shot [left top size]
  convert "$dir/$1.png" -crop "${4:-360}x${4:-360}+${2:-$cx}+${3:-$cy}" +repage \
    -colorspace HCL -separate \( -clone 1 -threshold 8% -negate \) \( -clone 2 -threshold 75% \) \
    -delete 0-2 -compose multiply -composite -scale 8x8 -depth 16 -compress none pgm:- |
    awk 'NR > 3 { for (i = 1; i <= NF; i++) { n++; if ($i > 500) { c++; q = (n - 1) % 8 + 1 " " int((n - 1) / 8) + 1 } } }
         END { if (c == 1) print q }'
}
# The arrow buttons are on (the up glyph has its yellow hand): the round runs.
arrows_on() {  # shot
  local yellow
  yellow=$(count_pixels "$1" $((cx + 50)) $((cy + 366)) 18 18 'r>0.8 && g>0.7 && b<0.3')
  [ "$yellow" -gt 5 ]
}
