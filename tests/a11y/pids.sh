# Sourced by the AT-SPI scripts: the processes they start, ended by PID in
# the reverse order (TERM, then KILL after 5 s) when the script exits.
pids=()
stop_pids() {
  local i pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  done
}
