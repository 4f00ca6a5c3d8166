#!/usr/bin/env bash
# The program's command line as a player meets it in a terminal: the German
# texts, the exit codes, and that an option which only prints starts nothing
# of the game (no high-score file appears).
#   test_command_line.sh PROGRAM VERSION
set -u
program=$1
version=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/run" "$dir/work"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$dir/run
cd "$dir/work"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with the given arguments; sets rc, out and err.
run() {
  "$program" "$@" >"$dir/out" 2>"$dir/err"
  rc=$?
  out=$(cat "$dir/out")
  err=$(cat "$dir/err")
}

# The help, under each of its names: Qt's option texts in German, the
# game's description, nothing on stderr.
for option in --help -h; do
  run "$option"
  [ "$rc" = 0 ] || fail "$option: exit code $rc"
  [ -z "$err" ] || fail "$option: stderr: $err"
  for line in 'Aufruf: * \[Optionen\]' \
      '*Finden Sie die unter den Deckeln versteckten Schachfiguren.' \
      '  -h, --help * Zeigt Hilfe zu den Kommandozeilenoptionen an.' \
      '  -v, --version * Zeigt Versionsinformation an.'; do
    found=0
    while IFS= read -r l; do
      # shellcheck disable=SC2053  # the pattern is meant to match
      [[ $l == $line ]] && found=1
    done <<<"$out"
    [ "$found" = 1 ] || fail "$option: no line like '$line' in:"$'\n'"$out"
  done
done

for option in --version -v; do
  run "$option"
  [ "$rc" = 0 ] || fail "$option: exit code $rc"
  [ "$out" = "Quadrilla $version" ] || fail "$option printed '$out', not 'Quadrilla $version'"
  [ -z "$err" ] || fail "$option: stderr: $err"
done

# Errors: German, on stderr, exit code 1.
while IFS='|' read -r argument message; do
  run "$argument"
  [ "$rc" = 1 ] || fail "$argument: exit code $rc, not 1"
  [ -z "$out" ] || fail "$argument: stdout: $out"
  [ "$err" = "$message" ] || fail "$argument: stderr '$err', not '$message'"
done <<'CASES'
--bogus|Quadrilla: Unbekannte Option 'bogus'.
-x|Quadrilla: Unbekannte Option 'x'.
Spielstand.txt|Quadrilla: Unerwartetes Argument 'Spielstand.txt'.
CASES

[ -z "$(ls -A)" ] || fail "the game started: the working directory holds $(ls -A)"

[ "$failures" = 0 ] || exit 1
echo "command line: all cases passed"
