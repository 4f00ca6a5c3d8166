# shellcheck shell=bash
# How the scripts say what they do and why they stop. Sourced, not run:
#
#   source "$root/scripts/lib/report.sh"
#   report_as NAME        every line starts with "NAME: " (default: the
#                         script's name without .sh)
#   step MESSAGE...       "NAME: MESSAGE" on standard output
#   fail MESSAGE...       "NAME: FAIL: MESSAGE" on standard error, then what
#                         the script's own fail_details prints (when it
#                         defines one, e.g. the program's output), then exit 1

_report_name=$(basename "$0" .sh)

report_as() { _report_name=$1; }
step() { echo "$_report_name: $*"; }
fail() {
  echo "$_report_name: FAIL: $*" >&2
  if declare -F fail_details >/dev/null; then fail_details >&2; fi
  exit 1
}
