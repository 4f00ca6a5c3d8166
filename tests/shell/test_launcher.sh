#!/usr/bin/env bash
# The menu launcher, configured to start a stub that records the folder it
# was started in and its arguments: where the game starts, that the data
# folder is made, and that no value of XDG_DATA_HOME or HOME does more than
# name a folder.
#   test_launcher.sh LAUNCHER
set -u
launcher=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/home" "$dir/cwd"
log=$dir/log

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the launcher from $dir/cwd with only the given environment and
# arguments: launch [NAME=VALUE...] -- [ARGUMENT...]. Sets rc, err and
# started (the stub's folder); the stub's record stays in $log.
launch() {
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  rm -f "$log"
  (cd "$dir/cwd" && env -i PATH=/usr/bin:/bin LAUNCHER_LOG="$log" "${environment[@]}" "$launcher" "$@") 2>"$dir/err"
  rc=$?
  err=$(cat "$dir/err")
  started=$( [ -f "$log" ] && head -1 "$log")
}

expect_start() {  # what folder
  [ "$rc" = 0 ] || fail "$1: exit code $rc ($err)"
  [ "$started" = "$2" ] || fail "$1: started in '$started', not '$2'"
  [ -z "$err" ] || fail "$1: stderr: $err"
}

# Without XDG_DATA_HOME, or with one the XDG rules ignore: ~/.local/share.
for setting in "" "XDG_DATA_HOME=" "XDG_DATA_HOME=relative/data"; do
  rm -rf "$dir/home/.local"
  launch HOME="$dir/home" $setting --
  expect_start "HOME only${setting:+, $setting}" "$dir/home/.local/share/quadrilla"
done
[ -z "$(ls -A "$dir/cwd")" ] || fail "a folder was made in the working directory: $(ls -A "$dir/cwd")"

# An existing folder and its high-score file are used as they are.
echo "five entries" >"$dir/home/.local/share/quadrilla/Highscore.qdl"
launch HOME="$dir/home" --
expect_start "existing folder" "$dir/home/.local/share/quadrilla"
[ "$(cat "$dir/home/.local/share/quadrilla/Highscore.qdl")" = "five entries" ] ||
  fail "the existing high-score file was changed"

# XDG_DATA_HOME wins over HOME; quotes, spaces, a command substitution and
# a leading dash in it are only parts of a folder name.
odd="$dir/da ta/\$(touch $dir/pwned)/'\`x\`;-n"
launch HOME="$dir/home" XDG_DATA_HOME="$odd" --
expect_start "odd XDG_DATA_HOME" "$odd/quadrilla"
[ ! -e "$dir/pwned" ] && [ ! -e "$dir/cwd/pwned" ] || fail "a command in XDG_DATA_HOME was run"

# The arguments reach the game unchanged, none split or expanded.
launch HOME="$dir/home" -- --version "zwei Wörter" "*" ""
expect_start "arguments" "$dir/home/.local/share/quadrilla"
printf '%s\n' "$dir/home/.local/share/quadrilla" --version "zwei Wörter" "*" "" >"$dir/expected"
cmp -s "$log" "$dir/expected" || fail "arguments arrived as: $(tail -n +2 "$log" | sed 's/.*/[&]/')"

# No usable folder: a German message, exit code 1, the game not started.
touch "$dir/file"
while IFS='|' read -r what setting message; do
  launch $setting --
  [ "$rc" = 1 ] || fail "$what: exit code $rc, not 1"
  [ -z "$started" ] || fail "$what: the game was started in $started"
  [[ $err == *"$message"* ]] || fail "$what: stderr '$err' lacks '$message'"
done <<CASES
data folder is a file|XDG_DATA_HOME=$dir/file|Der Datenordner "$dir/file/quadrilla" lässt sich nicht anlegen oder öffnen.
no HOME|XDG_DATA_HOME=|Weder XDG_DATA_HOME noch HOME nennt einen absoluten Pfad.
relative HOME|HOME=home|Weder XDG_DATA_HOME noch HOME nennt einen absoluten Pfad.
CASES

[ "$failures" = 0 ] || exit 1
echo "launcher: all cases passed"
