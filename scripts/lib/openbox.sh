# shellcheck shell=bash
# The openbox window manager on each X server an end-to-end run takes
# (scripts/lib/e2e.sh calls on_new_display and describe_display). Sourced
# after scripts/lib/e2e.sh:
#
#   source "$root/scripts/lib/openbox.sh"

# Openbox on each X server the run takes. It names itself the window
# manager early in its start, and a window mapped before its setup is done
# can stay unmapped for good: so it is ready only once it has mapped a
# probe window, and a probe it lost is replaced by the next.
on_new_display() {
  openbox --sm-disable >>"$dir/openbox.log" 2>&1 &
  wm_pid=$!
  track "$wm_pid"
  for _ in $(seq 600); do
    openbox_named && break
    _process_gone "$wm_pid" && break
    sleep 0.05
  done
  openbox_named || fail "openbox did not start"
  openbox_maps_a_probe || fail "openbox mapped none of 20 probe windows"
  step "openbox on $DISPLAY"
}
openbox_named() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox_maps_a_probe() {
  local probe
  for _ in $(seq 20); do
    xlogo -geometry 16x16+0+0 -title quadrilla-e2e-probe >/dev/null 2>&1 &
    probe=$!
    track "$probe"
    if wait_window quadrilla-e2e-probe 2 "$probe" >/dev/null; then
      stop_process "$probe"
      wait_window_gone quadrilla-e2e-probe 10 || return 1
      return 0
    fi
    stop_process "$probe"
  done
  return 1
}
# A window that does not come up may be one openbox was asked to map and
# never did.
describe_display() {
  if _process_gone "$wm_pid"; then
    step "  openbox ($wm_pid) has ended"
  else
    step "  openbox ($wm_pid): state $(awk '{print $3}' "/proc/$wm_pid/stat"), waiting in $(cat "/proc/$wm_pid/wchan")"
  fi
  sed 's/^/  openbox: /' "$dir/openbox.log"
}
