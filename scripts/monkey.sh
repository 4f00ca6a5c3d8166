#!/usr/bin/env bash
# The monkey in the real window under AddressSanitizer and UBSan: random
# keys, clicks, menu commands, clock seconds and box answers for the given
# seconds (default 180), the window checked against the rules after every
# event. Builds the sanitizer tree of `scripts/test.sh --sanitize`
# (scripts/lib/sanitize.sh: build-asan/, or the build folder given) under
# the build lock. Any sanitizer report, leak or mismatch fails the run, and
# so does memory that grows (judged in runs of a minute or more).
#   scripts/monkey.sh [seconds] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/display.sh
source scripts/lib/report.sh
source scripts/lib/sanitize.sh
seconds=${1:-180}
build=${2:-$sanitize_build}
seed=${MONKEY_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}

# Memory is flat when the largest sample of the run's last third lies within
# a bound of the largest of its first third (the monkey prints the largest
# of each 10 seconds' readings). The live heap, the program's own memory as
# the allocator counts it, swings by some 15 MB with the window's buffers
# (full screen, a larger window, a restart after quit) and Qt's caches fill
# in the first minutes; a leak or a record that grows with every event
# keeps growing. At about 50 events/s, 20 MB between the thirds is about
# 3 KB per event in a 3-minute run, 0.1 KB per event in a 60-minute one.
# Resident memory under ASan also holds the sanitizer's own records (shadow
# memory for every address the heap has touched, a stack record for every
# new allocation site), which grew by 33 MB in a 3-minute run while the
# live heap grew by 2.2 MB, and by 65 MB over the first 17 minutes of a
# longer run before levelling off: its bound is wider and catches only a
# gross growth. Every deal now runs on a thread of its own, and each new
# thread adds the sanitizer's records for its stack and allocator cache:
# a 3-minute run (seed 3) grew by 60.4 MB resident while its live heap
# shrank by 0.2 MB.
bound_mb=20
resident_bound_mb=90
# Within the first minute the start-up and the caches still fill the
# thirds' difference (20-second runs grew by 83 to 112 MB resident and by
# 9 to 11 MB live): a shorter run shows its samples, its growth is not
# judged.
judged_from_seconds=60

cmake -S . -B "$build" "${sanitize_flags[@]}" >/dev/null
build_lock cmake --build "$build" --target monkey

# The quarantine of freed blocks is held small so that it fills within the
# first third.
sanitize_environment quarantine_size_mb=32
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

log=$build/monkey.log
set +e
"$build/tests/monkey/monkey" --seconds "$seconds" --seed "$seed" >"$log" 2>&1
status=$?
set -e
grep -v '^rss ' "$log" | tail -n 60
[ $status -eq 0 ] || fail "exit $status, seed $seed; the whole output is in $log"
if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
  fail "sanitizer report (seed $seed); see $log"
fi

# The samples, and the largest of the first and the last third of the run,
# of the resident memory and of the live heap.
memory_status=0
memory=$(awk -v bound="$bound_mb" -v resident_bound="$resident_bound_mb" \
  -v seconds="$seconds" -v judged_from="$judged_from_seconds" '
  BEGIN { n = 0 }
  /^rss / { t[n] = $2; rss[n] = $3; heap[n] = $4; n++ }
  function growth(what, values, bound,    i, first, late) {
    first = 0; late = 0
    for (i = 0; i < n; i++) {
      if (t[i] <= t[n - 1] / 3 && values[i] > first) first = values[i]
      if (t[i] >= 2 * t[n - 1] / 3 && values[i] > late) late = values[i]
    }
    printf "%s: first third max %.1f MB, last third max %.1f MB, growth %.1f MB (bound %d MB)\n",
      what, first / 1024, late / 1024, (late - first) / 1024, bound
    return (late - first) / 1024
  }
  END {
    if (n < 3) { print "too few memory samples"; exit 1 }
    line = "resident / live heap (MB) at"
    for (i = 0; i < n; i++) line = line sprintf(" %ds %.0f/%.0f", t[i], rss[i] / 1024, heap[i] / 1024)
    print line
    failed = growth("resident memory", rss, resident_bound) > resident_bound
    failed = growth("live heap", heap, bound) > bound || failed
    if (seconds < judged_from) print "memory growth not judged: the run is shorter than " judged_from " s"
    else if (failed) { print "memory grows"; exit 1 }
  }' "$log") || memory_status=$?
echo "$memory"
[ "$memory_status" -eq 0 ] || fail "$(tail -n 1 <<<"$memory")"
step "no mismatch, no sanitizer report, no leak (seed $seed, $seconds s)"

