# shellcheck shell=bash
# The AddressSanitizer + UndefinedBehaviorSanitizer build that
# scripts/test.sh --sanitize and scripts/monkey.sh share (one tree, so the
# two never configure it differently), and how its programs run. Sourced:
#
#   source "$root/scripts/lib/sanitize.sh"
#   cmake -S . -B "$sanitize_build" "${sanitize_flags[@]}"
#   sanitize_environment [ASAN_OPTIONS...]   exports the sanitizers' options,
#                         the given AddressSanitizer options added

# shellcheck disable=SC2034  # both read by the scripts that source this
sanitize_build=build-asan
# shellcheck disable=SC2034
sanitize_flags=(-G Ninja -DQUADRILLA_SANITIZE=ON -DQUADRILLA_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)

# Every report is fatal; leaks are looked for at exit.
sanitize_environment() {
  local asan=detect_leaks=1:abort_on_error=1:halt_on_error=1 option root
  for option in "$@"; do asan+=:$option; done
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  export ASAN_OPTIONS=$asan
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Fontconfig and the X libraries keep caches for the life of the process.
  export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
}
