#!/usr/bin/env bash
# The program's command line as a player meets it in a terminal: the German
# texts (no language set, as on a bare system), the English ones where the
# desktop or --language asks for English, the exit codes, and that an option
# which only prints starts nothing of the game (no high-score file appears).
#   test_command_line.sh PROGRAM VERSION
set -u
program=$1
version=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/run" "$dir/work"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$dir/run
unset LANGUAGE LC_ALL LC_MESSAGES LANG
cd "$dir/work"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with the given arguments, after the command in the array
# prefix when that is set; sets rc, out and err.
prefix=()
run() {
  ${prefix[@]+"${prefix[@]}"} "$program" "$@" >"$dir/out" 2>"$dir/err"
  rc=$?
  out=$(cat "$dir/out")
  err=$(cat "$dir/err")
}

# Fails unless every pattern matches a line of the help in $out, an
# option's text wrapped onto further lines read as one line.
expect_help_lines() {  # what pattern...
  local what=$1 pattern found l
  shift
  local joined
  joined=$(sed -e ':a' -e 'N' -e '$!ba' -e 's/\n \{10,\}/ /g' <<<"$out")
  for pattern in "$@"; do
    found=0
    while IFS= read -r l; do
      # shellcheck disable=SC2053  # the pattern is meant to match
      [[ $l == $pattern ]] && found=1
    done <<<"$joined"
    [ "$found" = 1 ] || fail "$what: no line like '$pattern' in:"$'\n'"$out"
  done
}

# The help, under each of its names: Qt's option texts in German, the
# game's description, nothing on stderr.
for option in --help -h; do
  run "$option"
  [ "$rc" = 0 ] || fail "$option: exit code $rc"
  [ -z "$err" ] || fail "$option: stderr: $err"
  expect_help_lines "$option" 'Aufruf: * \[Optionen\]' \
      '*Finden Sie die unter den Deckeln versteckten Schachfiguren.' \
      '  -h, --help * Zeigt Hilfe zu den Kommandozeilenoptionen an.' \
      '  -v, --version * Zeigt Versionsinformation an.' \
      '  --seed <Zahl> * Startwert des Zufallsgenerators: gleiche Zahl, gleiche Rätsel.' \
      '  --language <Sprache> * Sprache der Texte, de oder en; *'
done

# In English wherever the desktop prefers English or --language says so;
# in German where --language de overrules an English desktop.
english_help=('Usage: * \[options\]' \
  '*find the chess pieces hidden under the lids.' \
  '  -h, --help * Displays help on commandline options.' \
  '  --seed <number> * Seed of the random generator: same number, same puzzles.' \
  '  --language <language> * Language of the texts, de or en; *')
for setting in LANG=en_US.UTF-8 LC_ALL=en_GB.UTF-8 LANGUAGE=en:de\ LANG=de_DE.UTF-8 --language\ en; do
  case $setting in
    --*) prefix=(env LANG=de_DE.UTF-8) arguments=($setting) ;;
    *) prefix=(env $setting) arguments=() ;;
  esac
  run "${arguments[@]}" --help
  [ "$rc" = 0 ] || fail "$setting --help: exit code $rc"
  expect_help_lines "$setting --help" "${english_help[@]}"
done
prefix=(env LANG=en_US.UTF-8)
run --language de --help
expect_help_lines "--language de under English" 'Aufruf: * \[Optionen\]'
prefix=()

for option in --version -v; do
  run "$option"
  [ "$rc" = 0 ] || fail "$option: exit code $rc"
  [ "$out" = "Quadrilla $version" ] || fail "$option printed '$out', not 'Quadrilla $version'"
  [ -z "$err" ] || fail "$option: stderr: $err"
done

# Without a display (a terminal over SSH, a build server) --help and
# --version still answer, and load no window-system plugin: with
# QT_DEBUG_PLUGINS set Qt would name each plugin it loads on stderr. Before
# the fix both aborted (exit code 134) with a core dump; the empty working
# directory is checked below.
prefix=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= QT_DEBUG_PLUGINS=1)
for option in --version -v --help -h; do
  run "$option"
  [ "$rc" = 0 ] || fail "$option without a display: exit code $rc"
  [ -z "$err" ] || fail "$option without a display: stderr: $err"
  case $option in
    --version|-v) expected="Quadrilla $version" got=$out ;;
    *) expected='Aufruf: *' got=$(head -1 <<<"$out") ;;
  esac
  # shellcheck disable=SC2053  # the pattern is meant to match
  [[ $got == $expected ]] || fail "$option without a display printed '$out'"
done
prefix=()

# Errors: German, on stderr, exit code 1 (in English under an English
# desktop). A seed is a whole number from 0 to 2^64 - 1, in decimal digits
# only; a language is de or en.
while IFS='|' read -r locale arguments message; do
  prefix=(env ${locale:+LANG=$locale})
  # shellcheck disable=SC2086  # a case may hold an option and its value
  run $arguments
  [ "$rc" = 1 ] || fail "$arguments: exit code $rc, not 1"
  [ -z "$out" ] || fail "$arguments: stdout: $out"
  [ "$err" = "$message" ] || fail "$locale $arguments: stderr '$err', not '$message'"
done <<'CASES'
|--bogus|Quadrilla: Unbekannte Option 'bogus'.
|-x|Quadrilla: Unbekannte Option 'x'.
|Spielstand.txt|Quadrilla: Unerwartetes Argument 'Spielstand.txt'.
|--seed|Quadrilla: Nach '--seed' fehlt der Wert.
|--seed abc|Quadrilla: Ungültiger Startwert 'abc'.
|--seed -1|Quadrilla: Ungültiger Startwert '-1'.
|--seed +5|Quadrilla: Ungültiger Startwert '+5'.
|--seed 0x10|Quadrilla: Ungültiger Startwert '0x10'.
|--seed=18446744073709551616|Quadrilla: Ungültiger Startwert '18446744073709551616'.
|--language fr|Quadrilla: Unbekannte Sprache 'fr': de oder en.
|--language|Quadrilla: Nach '--language' fehlt der Wert.
de_DE.UTF-8|--language=EN|Quadrilla: Unbekannte Sprache 'EN': de oder en.
en_US.UTF-8|--bogus|Quadrilla: Unknown option 'bogus'.
en_US.UTF-8|Spielstand.txt|Quadrilla: Unexpected argument 'Spielstand.txt'.
en_US.UTF-8|--seed abc|Quadrilla: Invalid seed 'abc'.
en_US.UTF-8|--language fr|Quadrilla: Unknown language 'fr': de or en.
de_DE.UTF-8|--language en --seed x|Quadrilla: Invalid seed 'x'.
CASES
prefix=()

[ -z "$(ls -A)" ] || fail "the game started: the working directory holds $(ls -A)"

# A valid seed starts the game: its start-up writes the high-score file,
# then the program info waits for the player until the test ends it.
for seed in 0 18446744073709551615; do
  mkdir "$dir/seed"
  (cd "$dir/seed" && exec timeout 10 "$program" --seed "$seed" >"$dir/out" 2>"$dir/err") &
  pid=$!
  started=0
  for _ in $(seq 100); do
    [ -f "$dir/seed/Highscore.qdl" ] && started=1 && break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null
  wait "$pid"
  [ "$started" = 1 ] || fail "--seed $seed: the game did not start: $(cat "$dir/err")"
  grep -q "Startwert" "$dir/err" && fail "--seed $seed: refused: $(cat "$dir/err")"
  rm -rf "$dir/seed"
done

[ "$failures" = 0 ] || exit 1
echo "command line: all cases passed"
